// libjpeg's header defines names of its own (TRUE, boolean): this file is compiled alone.
#include "JpegDeProba.hpp"

#include <cstdio>
#include <cstdlib>
#include <vector>

#include <jpeglib.h>

namespace bench {

// The colour settings must stand before jpeg_set_defaults, which derives the file's own colour
// space from them, and the quality after it, or the defaults would overwrite it.
std::string JpegDeProba(int latura) {
    jpeg_compress_struct info;
    jpeg_error_mgr erori;
    info.err = jpeg_std_error(&erori);
    jpeg_create_compress(&info);
    unsigned char* iesire = nullptr;
    unsigned long marime = 0;
    // Given a null buffer, libjpeg allocates one and grows it as needed; `iesire` and `marime`
    // hold the final result only after jpeg_finish_compress.
    jpeg_mem_dest(&info, &iesire, &marime);
    info.image_width = static_cast<JDIMENSION>(latura);
    info.image_height = static_cast<JDIMENSION>(latura);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 80, TRUE);
    jpeg_start_compress(&info, TRUE);
    std::vector<unsigned char> rand(static_cast<std::size_t>(latura) * 3);
    // jpeg_write_scanlines advances next_scanline, which is what ends the loop.
    while (info.next_scanline < info.image_height) {
        const unsigned y = info.next_scanline;
        for (int x = 0; x < latura; ++x) {
            rand[x * 3] = static_cast<unsigned char>(x * 255 / latura);
            rand[x * 3 + 1] = static_cast<unsigned char>(y * 255 / static_cast<unsigned>(latura));
            rand[x * 3 + 2] = static_cast<unsigned char>((x + y) % 256);
        }
        JSAMPROW linie = rand.data();
        jpeg_write_scanlines(&info, &linie, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    std::string jpeg(reinterpret_cast<const char*>(iesire), marime);
    // jpeg_destroy_compress leaves the memory buffer to the caller, so it is freed here, after the
    // copy.
    std::free(iesire);
    return jpeg;
}

}  // namespace bench
