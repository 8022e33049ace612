#include "surse/harta/ParametriHarta.hpp"

#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>

#include <rapidjson/document.h>

#include "json/CitireOperatie.hpp"
#include "json/Eroare.hpp"
#include "json/ParseazaJson.hpp"
#include "json/ArataAMetri.hpp"
#include "surse/harta/Base64.hpp"
#include "surse/harta/MarimeaJpeg.hpp"
#include "model/NumeleStraturilorPdf.hpp"

namespace surse {

namespace {

// The decoded picture's limit: more than the host is given to hold under a plan.
constexpr std::size_t kMaximJpeg = std::size_t{64} << 20;
// The widest and tallest map picture, in pixels: a small file may state a far larger one, whose decoding alone
// would hold the host for minutes and gigabytes.
constexpr std::uint16_t kMaximPixeliHarta = 8192;
// The map's layer is one of the add-on's own, so that a map's removal never reaches the user's pictures.
constexpr std::string_view kPrefixStratHarta = "KERVO-";
constexpr std::size_t kMaximStratHarta = 120;
constexpr std::size_t kMaximNumeHarta = 200;
constexpr double kFaraMargine = std::numeric_limits<double>::infinity();
// A turn given past a double's range (1e400) is refused rather than read as none.
constexpr std::string_view kRotatieGresita = "rotatia hartii e gresita";

void AruncaRefuzulHartii(const comenzi::CitireOperatie& citire) {
    if (!citire.Refuz().empty()) throw comenzi::Eroare(citire.Refuz());
}

// The picture of "pune": the Base64 text decoded, a JPEG of at most kMaximJpeg bytes whose frame header states
// at most kMaximPixeliHarta a side. Bytes with no frame header before their scan are no JPEG a host decodes.
void CitesteImaginea(comenzi::CitireOperatie& citire, ParametriHarta& p) {
    std::string b64;
    bool dat = false;
    citire.TextOptional("jpeg_b64", b64, &dat);
    if (!dat) throw comenzi::Eroare("lipseste imaginea");
    if (b64.size() / 4 * 3 > kMaximJpeg + 3) throw comenzi::Eroare("imaginea e prea mare");
    p.jpeg = DecodeazaBase64(b64.data(), b64.size());
    if (p.jpeg.size() < 4 || static_cast<unsigned char>(p.jpeg[0]) != 0xFF ||
        static_cast<unsigned char>(p.jpeg[1]) != 0xD8)
        throw comenzi::Eroare("imaginea nu e JPEG");
    if (p.jpeg.size() > kMaximJpeg) throw comenzi::Eroare("imaginea e prea mare");
    const std::optional<MarimeJpeg> marime = CitesteMarimeaJpeg(p.jpeg);
    if (!marime) throw comenzi::Eroare("imaginea nu e JPEG");
    if (marime->latime > kMaximPixeliHarta || marime->inaltime > kMaximPixeliHarta)
        throw comenzi::Eroare("imaginea e prea mare");
}

}  // namespace

ParametriHarta CitesteParametriiHartii(const std::string& parametri) {
    rapidjson::Document document;
    comenzi::CitireOperatie citire(document);
    if (!comenzi::ParseazaJson(parametri, document) || !citire.EsteObiect()) throw comenzi::Eroare("parametri invalizi");
    ParametriHarta p;
    citire.TextOptional("actiune", p.actiune);
    // Both become names in the project, cut on a whole character as they always were.
    citire.NumeTaiat("strat", p.strat, kMaximStratHarta).NumeTaiat("nume", p.nume, kMaximNumeHarta);
    AruncaRefuzulHartii(citire);
    if (!p.strat.starts_with(kPrefixStratHarta)) throw comenzi::Eroare("`strat` e stratul hărții: începe cu „KERVO-”");
    // The PDF redraws' layers are theirs: the map would show, unlock and empty one (a story parked there among them).
    // Any case of the prefix: the host takes such a name for the redraw's own.
    if (modelare::IncepeStratulCu(p.strat, modelare::kPrefixStraturiPdf))
        throw comenzi::Eroare("`strat` e stratul hărții: începe cu „KERVO-”, nu cu „KERVO-PDF ”");
    if (p.actiune == "stare" || p.actiune == "scoate") return p;
    if (p.actiune != "pune") throw comenzi::Eroare("actiune necunoscuta: " + p.actiune);

    CitesteImaginea(citire, p);
    citire.NumarCerut("x", p.x, "lipseste `x`")
        .NumarCerut("y", p.y, "lipseste `y`")
        .NumarCerut("latime", p.latime, "lipseste `latime`")
        .NumarCerut("inaltime", p.inaltime, "lipseste `inaltime`")
        .NumarOptional("rotatie_rad", p.rotatie, -kFaraMargine, kFaraMargine, kRotatieGresita);
    AruncaRefuzulHartii(citire);
    const auto marime_buna = [](double v) { return v > 0.0 && v <= 5000.0; };
    if (!marime_buna(p.latime) || !marime_buna(p.inaltime)) throw comenzi::Eroare("marimea hartii e gresita");
    if (!modelare::ArataAMetri(API_Coord{p.x, p.y})) throw comenzi::Eroare(std::string(modelare::kNuArataAMetri));
    return p;
}

}  // namespace surse
