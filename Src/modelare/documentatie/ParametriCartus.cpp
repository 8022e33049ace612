/*
 * Reads the title-block keys into `parametri`, settling the sheet before the rest. Format and
 * orientation are checked together and fix the width and height; the name and the Project Info
 * values follow, with a second check after them. `parametri.format` must already hold a default on
 * entry, because a request without `format` leaves it as it was and that value is looked up like a
 * given one.
 */
#include "modelare/documentatie/ParametriCartus.hpp"

#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "json/CitireOperatie.hpp"
#include "modelare/ajutoare/texte/TreceInMajuscule.hpp"

namespace modelare {

namespace {

// The sides are stored by length, not as width and height; the orientation decides which is which.
struct FormatHartie {
    std::string_view nume;
    double latura_mica, latura_mare;  // millimetres
};

// ISO 216.
constexpr std::array<FormatHartie, 5> kFormateHartie{{
    {"A0", 841.0, 1189.0}, {"A1", 594.0, 841.0}, {"A2", 420.0, 594.0}, {"A3", 297.0, 420.0}, {"A4", 210.0, 297.0}}};

constexpr std::size_t kNumeCartusMaxim = 120;
// The fields `valori` may give, counted before any is read: the title block fills eleven.
constexpr std::size_t kCelMulteValori = 50;

}  // namespace

std::string CitesteParametriiCartusului(const rapidjson::Value& operatie, ParametriCartus& parametri) {
    constexpr std::string_view kFormat = "`format` e A0, A1, A2, A3 sau A4";
    constexpr std::string_view kOrientare = "`orientare` e \"orizontal\" sau \"vertical\"";
    comenzi::CitireOperatie citire(operatie);
    std::string format_dat, orientare;
    bool are_format = false, are_orientare = false;
    citire.NumeOptional("format", format_dat, kFormat, &are_format);
    // Makes "a3" match "A3"; the table is compared exactly.
    if (are_format) parametri.format = TreceInMajuscule(format_dat);
    const FormatHartie* format = nullptr;
    for (const FormatHartie& candidat : kFormateHartie)
        if (candidat.nume == parametri.format) format = &candidat;
    // An unknown format is refused here, and the return below comes before `format` is
    // dereferenced for the sizes.
    if (format == nullptr) citire.Refuza(kFormat);
    citire.NumeOptional("orientare", orientare, kOrientare, &are_orientare);
    if (are_orientare && orientare != "orizontal" && orientare != "vertical") citire.Refuza(kOrientare);
    if (!citire.Refuz().empty()) return citire.Refuz();
    // Without `orientare`, A4 stands upright and the larger formats lie down: A4 becomes 210 x 297
    // mm, A3 becomes 420 x 297 mm.
    parametri.orizontal = are_orientare ? orientare == "orizontal" : parametri.format != "A4";
    parametri.latime = parametri.orizontal ? format->latura_mare : format->latura_mica;
    parametri.inaltime = parametri.orizontal ? format->latura_mica : format->latura_mare;
    parametri.nume.clear();
    // Values are appended below, so an earlier reading's entries must go first.
    parametri.valori.clear();
    citire.NumeOptional("nume", parametri.nume);
    // The Project Info values the master fills in go into the project's fields, each one line: read as names now,
    // before consent, though they are written only once the master is made.
    const std::string prea_multe = "cel mult " + std::to_string(kCelMulteValori) + " de câmpuri în `valori`";
    citire.Membrii("valori", {.maxim = kCelMulteValori, .prea_multe = prea_multe},
                             [&](std::string_view camp, comenzi::CitireOperatie& valoare) {
                                 std::string text;
                                 valoare.Nume(text, {});
                                 parametri.valori.emplace_back(camp, std::move(text));
                             });
    // Entries may already have been appended when a refusal is returned, so `valori` is meaningful
    // only after "".
    if (!citire.Refuz().empty()) return citire.Refuz();
    // The default name contains the format, so it can be made only once the sheet is settled; it
    // passes the same length check as a given name.
    if (parametri.nume.empty()) parametri.nume = "KERVO " + parametri.Formatul();
    if (parametri.nume.size() > kNumeCartusMaxim) return "`nume` are peste 120 de caractere";
    return "";
}

}  // namespace modelare
