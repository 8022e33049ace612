#include "modelare/documentatie/ParametriCartus.hpp"

#include <array>
#include <string>
#include <string_view>

#include "json/CitireOperatie.hpp"
#include "json/MembriJson.hpp"
#include "modelare/ajutoare/texte/TreceInMajuscule.hpp"

namespace modelare {

namespace {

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
    if (comenzi::AreMembru(operatie, "format")) parametri.format = TreceInMajuscule(comenzi::IaText(operatie, "format"));
    const FormatHartie* format = nullptr;
    for (const FormatHartie& candidat : kFormateHartie)
        if (candidat.nume == parametri.format) format = &candidat;
    if (format == nullptr) return "`format` e A0, A1, A2, A3 sau A4";
    parametri.orizontal = parametri.format != "A4";
    if (comenzi::AreMembru(operatie, "orientare")) {
        const std::string orientare = comenzi::IaText(operatie, "orientare");
        if (orientare != "orizontal" && orientare != "vertical") return "`orientare` e \"orizontal\" sau \"vertical\"";
        parametri.orizontal = orientare == "orizontal";
    }
    parametri.latime = parametri.orizontal ? format->latura_mare : format->latura_mica;
    parametri.inaltime = parametri.orizontal ? format->latura_mica : format->latura_mare;
    parametri.nume.clear();
    comenzi::CitireOperatie citire(operatie);
    citire.NumeOptional("nume", parametri.nume);
    // The Project Info values the master fills in go into the project's fields, each one line: read as names now,
    // before consent, though they are written only once the master is made.
    const std::string prea_multe = "cel mult " + std::to_string(kCelMulteValori) + " de câmpuri în `valori`";
    citire.Membrii("valori", {.maxim = kCelMulteValori, .prea_multe = prea_multe},
                             [](std::string_view camp, comenzi::CitireOperatie& valoare) {
                                 std::string text;
                                 valoare.Nume(text, "valori." + std::string(camp), {});
                             });
    if (!citire.Refuz().empty()) return citire.Refuz();
    if (parametri.nume.empty()) parametri.nume = "KERVO " + parametri.Formatul();
    if (parametri.nume.size() > kNumeCartusMaxim) return "`nume` are peste 120 de caractere";
    return "";
}

}  // namespace modelare
