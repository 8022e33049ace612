/*
 * Reads a PNG into plain red, green and blue values and counts pixels near a colour. The bit depth
 * and colour type come from the file's own bytes, because cairo hands back its converted pixels
 * and not the stored format. On failure the picture returned is still empty, as its fields are
 * filled only once cairo has succeeded.
 */
#include "Comun/ContinutulFisierului.hpp"
#include "Comun/Imagini/ImaginePng.hpp"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <string>

#include <cairo.h>

namespace teste {

std::size_t ImaginePng::Cati(const Rgb& culoare, int abatere) const {
    return static_cast<std::size_t>(std::count_if(pixeli.begin(), pixeli.end(), [&](const Rgb& p) {
        for (std::size_t i = 0; i < p.size(); ++i)
            if (std::abs(p[i] - culoare[i]) > abatere) return false;
        return true;
    }));
}

ImaginePng CitestePng(const std::filesystem::path& cale) {
    ImaginePng imagine;
    const std::string octeti = teste::ContinutulFisierului(cale);
    // Eight signature bytes, the chunk's length and type (8) and width and height (8) put the bit
    // depth at offset 24 and the colour type at 25, hence 26 bytes at least.
    if (octeti.size() < 26 || octeti.compare(0, 8, "\x89PNG\r\n\x1a\n") != 0) return imagine;
    cairo_surface_t* suprafata = cairo_image_surface_create_from_png(cale.string().c_str());
    if (cairo_surface_status(suprafata) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(suprafata);
        return imagine;
    }
    imagine.biti = static_cast<unsigned char>(octeti[24]);
    imagine.tip_culoare = static_cast<unsigned char>(octeti[25]);
    imagine.latime = cairo_image_surface_get_width(suprafata);
    imagine.inaltime = cairo_image_surface_get_height(suprafata);
    const int pas = cairo_image_surface_get_stride(suprafata);
    const unsigned char* date = cairo_image_surface_get_data(suprafata);
    for (int y = 0; y < imagine.inaltime; ++y) {
        // Rows are a stride apart, which may exceed width times 4. Each pixel is a native 32-bit
        // word: 0x00FF8000 gives 255, 128, 0.
        const auto* rand = reinterpret_cast<const std::uint32_t*>(date + static_cast<std::ptrdiff_t>(y) * pas);
        for (int x = 0; x < imagine.latime; ++x)
            imagine.pixeli.push_back({static_cast<int>((rand[x] >> 16) & 0xFF), static_cast<int>((rand[x] >> 8) & 0xFF),
                                      static_cast<int>(rand[x] & 0xFF)});
    }
    cairo_surface_destroy(suprafata);
    return imagine;
}

Rgb InOcteti(double r, double g, double b) {
    // Clamped, then rounded: 0.5 gives 127.5 and so 128, while 1.2 gives 255.
    const auto Octet = [](double v) { return static_cast<int>(std::lround(std::clamp(v, 0.0, 1.0) * 255.0)); };
    return {Octet(r), Octet(g), Octet(b)};
}

}  // namespace teste
