// The scenario words for the badge on Linux: the host's main window as the badge sees it (DPI, status bar,
// minimised) and the images the badge and its notice bubble show, written as PNG files to look at.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <sstream>
#include <utility>
#include <vector>

#include "Executant.hpp"

#ifndef _WIN32
#include <cairo.h>

#include "Ecran/Ecran.hpp"
#endif

namespace program {

namespace {
constexpr char kSpatiiEcran[] = " \t\r\n";
}  // namespace

#ifndef _WIN32

namespace {

// The window's last image as a PNG file; false when it has none or the file cannot be written.
bool ScriePng(const ecran::Imagine& imagine, const std::filesystem::path& cale) {
    if (imagine.latime <= 0 || imagine.inaltime <= 0) return false;
    // A copy, because cairo wants a writable pointer and the image is const. The surface only
    // borrows this memory, so the vector has to outlive it.
    std::vector<std::uint32_t> pixeli = imagine.pixeli;  // premultiplied ARGB words, as cairo takes them
    // The last argument is the row length in bytes: one 32-bit word per pixel and no padding, so a
    // 60 pixel wide image has rows of 240 bytes.
    cairo_surface_t* suprafata = cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(pixeli.data()), CAIRO_FORMAT_ARGB32, imagine.latime, imagine.inaltime,
        imagine.latime * 4);
    const bool scris = cairo_surface_write_to_png(suprafata, cale.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(suprafata);
    return scris;
}

// Returns the first top-level window whose class matches; windows whose state cannot be read are
// passed over. Nothing comes back when no window has the class.
std::optional<ecran::Stare> FereastraDinClasa(const char* clasa) {
    for (ecran::Fereastra f : ecran::FerestreDeSus()) {
        auto stare = ecran::Citeste(f);
        if (stare && stare->clasa == clasa) return stare;
    }
    return std::nullopt;
}

}  // namespace

bool Executant::BulinaPng(const std::string& argumente) {
    const auto inceput = argumente.find_first_not_of(kSpatiiEcran);
    if (inceput == std::string::npos) return Esec("bulina-png: lipseste dosarul");
    // Trims both ends but keeps inner spaces, so a folder name may contain them: for " a b " the
    // first kept index is 1 and the last 3, which gives the 3 characters "a b".
    const std::filesystem::path dosar = Cale(argumente.substr(inceput, argumente.find_last_not_of(kSpatiiEcran) - inceput + 1));
    std::error_code eroare;
    // The error_code form does not throw, and its result is not looked at here: a folder that
    // could not be made shows up below, when the first PNG cannot be written.
    std::filesystem::create_directories(dosar, eroare);
    bool scris = false;
    // The two images are independent: one that is not painted yet is reported and skipped, while a
    // failed write ends the step at once.
    for (const auto& [clasa, nume] : {std::pair{"KervoBulina", "bulina.png"}, std::pair{"KervoAviz", "aviz.png"}}) {
        const auto fereastra = FereastraDinClasa(clasa);
        if (!fereastra || fereastra->imagine.latime == 0) {
            iesire_ << "[gazda] " << nume << ": nepictata inca\n";
            continue;
        }
        if (!ScriePng(fereastra->imagine, dosar / nume)) return Esec(std::string("bulina-png: nu pot scrie ") + nume);
        scris = true;
        const auto& d = fereastra->dreptunghi;
        iesire_ << "[gazda] " << (dosar / nume).string() << ": " << d.Latime() << "x" << d.Inaltime() << " la "
                << d.stanga << "," << d.sus << (fereastra->vizibila ? ", aratata" : ", ascunsa") << "\n";
    }
    // One written image is enough for success; the message is printed only when both were skipped.
    return scris || Esec("bulina-png: bulina nu e pictata (asteapta o secunda dupa pornire)");
}

bool Executant::Ecran(const std::string& argumente) {
    std::istringstream intrare(argumente);
    std::string ce, valoare;
    // A missing second word leaves valoare empty, and each branch below refuses an empty value.
    intrare >> ce >> valoare;
    auto& principala = gazda_.Ecranul();
    // Accepts valoare only as a whole decimal number within the limits. "96px" fails because
    // strtol stops at 'p'. Empty text needs its own test, since strtol would then stop at the
    // terminator as if all had been read. A number too large for long comes back as the largest or
    // smallest long, which the range test refuses.
    const auto Numar = [&](int minim, int maxim) -> std::optional<int> {
        char* sfarsit = nullptr;
        const long n = std::strtol(valoare.c_str(), &sfarsit, 10);
        if (valoare.empty() || *sfarsit != '\0' || n < minim || n > maxim) return std::nullopt;
        return static_cast<int>(n);
    };
    if (ce == "dpi") {
        const auto dpi = Numar(48, 480);
        if (!dpi) return Esec("ecran dpi: un numar intre 48 si 480");
        principala.SeteazaDpi(*dpi);
    } else if (ce == "bara") {
        if (valoare == "fara") {
            // No value at all differs from a width of 0, which the other branch accepts and passes
            // on as a number.
            principala.SeteazaBara(std::nullopt);
        } else {
            const auto latime = Numar(0, 10000);
            if (!latime) return Esec("ecran bara: latimea primei parti in pixeli (0 - 10000) sau fara");
            principala.SeteazaBara(*latime);
        }
    } else if (ce == "minimizata" && (valoare == "da" || valoare == "nu")) {
        principala.Minimizeaza(valoare == "da");
    } else {
        return Esec("ecran: dpi <n>, bara <latime>|fara sau minimizata da|nu");
    }
    iesire_ << "[gazda] ecran " << ce << " " << valoare << "\n";
    return true;
}

#else

// Here the words still exist but fail, so a scenario that uses them stops at that line.
bool Executant::BulinaPng(const std::string&) { return Esec("bulina-png: doar in gazda de pe Linux"); }
bool Executant::Ecran(const std::string&) { return Esec("ecran: doar in gazda de pe Linux"); }

#endif

}  // namespace program
