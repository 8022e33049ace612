// JPEG files read with libjpeg(-turbo). Its errors leave through the error manager's jump, so nothing that owns
// memory is alive between the jump's setting and the end of the decoding: the pixels go into a plain buffer.
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <jpeglib.h>

#include "Simulata/Elemente/Jpeg.hpp"

namespace simulata {

namespace {

constexpr long kMemorieDecodor = 256L << 20;

struct ErorileJpeg {
    jpeg_error_mgr baza;
    std::jmp_buf salt;
};

[[noreturn]] void IesireLaEroare(j_common_ptr info) {
    std::longjmp(reinterpret_cast<ErorileJpeg*>(info->err)->salt, 1);
}

void FaraMesaje(j_common_ptr) {}

// The pixels into `*pixeli` (malloc'd, the caller frees), false when the bytes are no JPEG libjpeg reads whole.
// Without `cu_pixeli`, every row is decoded into one row's room, which `*pixeli` then holds.
bool Decodeaza(const unsigned char* octeti, unsigned long marime, bool cu_pixeli, int* latime, int* inaltime,
               unsigned char** pixeli) {
    jpeg_decompress_struct info;
    ErorileJpeg erori;
    info.err = jpeg_std_error(&erori.baza);
    erori.baza.error_exit = IesireLaEroare;
    erori.baza.output_message = FaraMesaje;
    *pixeli = nullptr;
    if (setjmp(erori.salt) != 0) {
        jpeg_destroy_decompress(&info);
        std::free(*pixeli);
        *pixeli = nullptr;
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, octeti, marime);
    if (jpeg_read_header(&info, TRUE) != JPEG_HEADER_OK) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    // A picture of more than 2^28 pixels is not one the host shows: refused from its header, before a progressive
    // file's whole coefficients are gathered by the start of its decompression.
    if (info.image_width == 0 || info.image_height == 0 ||
        static_cast<std::size_t>(info.image_width) * info.image_height > (std::size_t{1} << 28)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    // The decoder's own memory (a progressive file's coefficients) is held to kMemorieDecodor: past it libjpeg
    // fails, having no backing store, instead of growing.
    info.mem->max_memory_to_use = kMemorieDecodor;
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    const std::size_t rand = static_cast<std::size_t>(info.output_width) * 3;
    *pixeli = static_cast<unsigned char*>(std::malloc(cu_pixeli ? rand * info.output_height : rand));
    if (*pixeli == nullptr) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    while (info.output_scanline < info.output_height) {
        JSAMPROW linie = *pixeli + (cu_pixeli ? rand * info.output_scanline : 0);
        jpeg_read_scanlines(&info, &linie, 1);
    }
    jpeg_finish_decompress(&info);
    *latime = static_cast<int>(info.output_width);
    *inaltime = static_cast<int>(info.output_height);
    jpeg_destroy_decompress(&info);
    return true;
}

}  // namespace

std::optional<JpegCitit> CitesteJpeg(std::span<const unsigned char> octeti, bool cu_pixeli) {
    if (octeti.size() < 4 || octeti.size() > 0xFFFFFFFFul) return std::nullopt;
    int latime = 0, inaltime = 0;
    unsigned char* pixeli = nullptr;
    if (!Decodeaza(octeti.data(), static_cast<unsigned long>(octeti.size()), cu_pixeli, &latime, &inaltime, &pixeli))
        return std::nullopt;
    JpegCitit citit;
    citit.latime = latime;
    citit.inaltime = inaltime;
    if (cu_pixeli)
        citit.rgb.assign(pixeli, pixeli + static_cast<std::size_t>(latime) * static_cast<std::size_t>(inaltime) * 3);
    std::free(pixeli);
    return citit;
}

}  // namespace simulata
