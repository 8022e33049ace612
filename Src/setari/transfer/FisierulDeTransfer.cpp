#include "setari/transfer/FisierulDeTransfer.hpp"

#include <string_view>

#include "json/CitireOperatie.hpp"
#include "json/ParseazaJson.hpp"
#include "platforma/Amprenta.hpp"
#include "platforma/Fisiere.hpp"
#include "setari/CiteazaText.hpp"
#include "setari/transfer/ElementeTransfer.hpp"
#include "text/Text.hpp"

namespace setari {

namespace {

constexpr std::string_view kBom = "\xEF\xBB\xBF";
constexpr std::string_view kNuETransfer = "nu e un fișier de transfer Kervo";
constexpr std::string_view kPreaMare = "fișierul e prea mare (peste 1 GB)";
// The most of the writer's version a refusal quotes: a version is a few bytes, the file may say anything there.
constexpr std::size_t kVersiuneCitata = 60;
// The most kinds a summary names: the file may count kinds by the thousand.
constexpr std::size_t kFeluriRezumate = 10;
// The most kinds a file's own counts may name: a writer counts the handful of kinds it carries.
constexpr std::size_t kFeluriNumarate = 64;

// What the file says of itself, read before anything of its content: its form and version, the add-on and the
// project that wrote it and when, the stories it carries. Every text of it that the consent dialog or a refusal
// quotes is one line, read as a name; the kinds it says it counts too.
struct AntetTransfer {
    std::string format, addon, proiect, scris;
    bool are_versiune = false;
    std::int64_t versiune = 0;
    std::int32_t archicad = 0;
    bool are_elemente = false;
    std::size_t etaje = 0;
};

// "" or the refusal of a text that does not show as itself; the fields read before it are kept.
std::string CitesteAntetul(const rapidjson::Value& document, AntetTransfer& antet) {
    comenzi::CitireOperatie citire(document);
    antet.format = citire.TextSauGol("format");
    antet.archicad = 0;
    citire.IntregOptional("versiune_format", antet.versiune, &antet.are_versiune).IntregOptional("archicad", antet.archicad);
    antet.are_elemente = citire.AreLista("elemente");
    citire.NumeOptional("addon", antet.addon).NumeOptional("proiect", antet.proiect).NumeOptional("scris", antet.scris);
    citire.Obiect("atribute", "", "", [&](comenzi::CitireOperatie& atribute) {
        atribute.Obiect("etaje", "", "", [&](comenzi::CitireOperatie& etaje) {
            etaje.Lista("lista", {}, [&](comenzi::CitireOperatie&) { ++antet.etaje; });
        });
    });
    // What the file says it counts is checked as names and bounded, never told: the consent counts `elemente`.
    citire.Membrii("numarate", {.maxim = kFeluriNumarate, .prea_multe = kNuETransfer, .chei_nume = true},
                   [](std::string_view, comenzi::CitireOperatie&) {});
    return citire.Refuz();
}

}  // namespace

std::string CitesteFisierulDeTransfer(const std::string& cale, FisierDeTransfer& fisier, std::string* amprenta) {
    const platforma::TextLat lat = platforma::Utf16DinUtf8(cale);
    if (!platforma::EsteFisier(lat)) return "fișierul " + CiteazaCalea(cale) + " nu există";
    if (platforma::AflaMarimeaFisierului(lat) > kMarimeMaximaTransfer) return std::string(kPreaMare);
    std::string& octeti = fisier.text;
    switch (platforma::CitesteFisierObisnuit(lat, kMarimeMaximaTransfer, octeti)) {
        case platforma::FisierObisnuit::Bun: break;
        case platforma::FisierObisnuit::PreaMare: return std::string(kPreaMare);
        case platforma::FisierObisnuit::NuEObisnuit:
            return "fișierul " + CiteazaCalea(cale) + " nu e un fișier obișnuit (ci o legătură, un dispozitiv sau o "
                   "conductă)";
        case platforma::FisierObisnuit::Lipseste:
        case platforma::FisierObisnuit::Esuat: return "nu pot citi fișierul " + CiteazaCalea(cale);
    }
    if (amprenta != nullptr) *amprenta = platforma::CalculeazaAmprentaHex(octeti);
    if (std::string_view(octeti).substr(0, kBom.size()) == kBom) octeti.erase(0, kBom.size());
    // Parsed without recursion and with a bound on nesting: a file nested beyond it is no transfer file. The
    // drawing's entries stay as text, checked, and are parsed one at a time when counted and built.
    if (!comenzi::ParseazaJsonFaraLista(octeti, fisier.document, "elemente", fisier.elemente, comenzi::TexteJson::Utf8,
                                        kMarimeMaximaTransfer))
        return std::string(kNuETransfer);
    // A file that says of itself what no transfer file says, on a line of its own or in another direction, is none.
    AntetTransfer antet;
    if (!CitesteAntetul(fisier.document, antet).empty() || antet.format != "kervo-transfer")
        return std::string(kNuETransfer);
    if (antet.are_versiune && antet.versiune >= 2)
        return "fișierul e făcut de un add-on KERVO mai nou (" + platforma::TaieUtf8(antet.addon, kVersiuneCitata) +
               "): actualizează KERVO aici";
    if (!antet.are_elemente) return "fișierul n-are elemente";
    return "";
}

void ParcurgeElementele(const FisierDeTransfer& fisier, const std::function<void(const rapidjson::Value&)>& f) {
    // Every entry parsed when the file was read: the walk fails only on a text changed since, which nothing does.
    comenzi::ParcurgeLista(fisier.text, fisier.elemente, comenzi::TexteJson::Utf8, [&](const rapidjson::Value& intrare) {
        f(intrare);
        return true;
    });
}

std::string DescrieFisierulDeTransfer(const FisierDeTransfer& fisier) {
    AntetTransfer antet;
    CitesteAntetul(fisier.document, antet);  // a file the reader accepted: every text of it passed
    return "proiectul " + CiteazaText(antet.proiect) + " din Archicad " + std::to_string(antet.archicad) + " (scris " +
           antet.scris + "): " + std::to_string(antet.etaje) + " etaje, " +
           RezumaNumaratoarea(NumaraElementeleDinFisier(fisier));
}

std::string RezumaNumaratoarea(const NumaratoareElemente& numaratoare) {
    std::string rezumat;
    std::size_t rezumate = 0;
    for (const auto& [nume, numar] : numaratoare) {
        if (numar <= 0) continue;
        if (rezumate++ == kFeluriRezumate) {
            rezumat += ", …";
            break;
        }
        if (!rezumat.empty()) rezumat += ", ";
        rezumat += std::to_string(numar) + " " + nume;
    }
    return rezumat.empty() ? "nimic" : rezumat;
}

}  // namespace setari
