#include "setari/transfer/FisierulDeTransfer.hpp"

#include <string_view>

#include "json/MembriJson.hpp"
#include "json/ParseazaJson.hpp"
#include "platforma/Fisiere.hpp"
#include "setari/CiteazaText.hpp"
#include "text/Text.hpp"

namespace setari {

namespace {

constexpr std::string_view kBom = "\xEF\xBB\xBF";

}  // namespace

std::string CitesteFisierulDeTransfer(const std::string& cale, rapidjson::Document& document) {
    const platforma::TextLat lat = platforma::Utf16DinUtf8(cale);
    if (!platforma::EsteFisier(lat)) return "fișierul " + CiteazaText(cale) + " nu există";
    if (platforma::AflaMarimeaFisierului(lat) > kMarimeMaximaTransfer) return "fișierul e prea mare (peste 1 GB)";
    std::string octeti;
    if (!platforma::CitesteFisier(lat, octeti)) return "nu pot citi fișierul " + CiteazaText(cale);
    std::string_view text = octeti;
    if (text.substr(0, kBom.size()) == kBom) text.remove_prefix(kBom.size());
    // Parsed without recursion and with a bound on nesting: a file nested beyond it is no transfer file.
    if (!comenzi::ParseazaJson(text, document, comenzi::TexteJson::Utf8, kMarimeMaximaTransfer) ||
        !document.IsObject() || comenzi::IaText(document, "format") != "kervo-transfer")
        return "nu e un fișier de transfer Kervo";
    std::int64_t versiune = 0;
    if (comenzi::IaIntreg64(document, "versiune_format", versiune) && versiune >= 2)
        return "fișierul e făcut de un add-on KERVO mai nou (" + comenzi::IaText(document, "addon") +
               "): actualizează KERVO aici";
    if (!comenzi::AreLista(document, "elemente")) return "fișierul n-are elemente";
    return "";
}

std::string DescrieFisierulDeTransfer(const rapidjson::Value& document) {
    std::int32_t archicad = 0;
    if (!comenzi::IaIntreg(document, "archicad", archicad)) archicad = 0;
    std::size_t etaje = 0;
    if (const rapidjson::Value* atribute = comenzi::IaMembru(document, "atribute");
        atribute != nullptr && atribute->IsObject())
        if (const rapidjson::Value* e = comenzi::IaMembru(*atribute, "etaje"); e != nullptr && e->IsObject())
            if (const rapidjson::Value* lista = comenzi::IaMembru(*e, "lista"); lista != nullptr && lista->IsArray())
                etaje = lista->Size();
    NumaratoareElemente numarate;
    if (const rapidjson::Value* n = comenzi::IaMembru(document, "numarate"); n != nullptr && n->IsObject())
        for (const auto& membru : n->GetObject()) {
            std::int32_t numar = 0;
            const std::string nume(membru.name.GetString(), membru.name.GetStringLength());
            if (comenzi::IaIntreg(*n, nume, numar)) numarate[nume] = numar;
        }
    return "proiectul " + CiteazaText(comenzi::IaText(document, "proiect")) + " din Archicad " +
           std::to_string(archicad) + " (scris " + comenzi::IaText(document, "scris") + "): " + std::to_string(etaje) +
           " etaje, " + RezumaNumaratoarea(numarate);
}

std::string RezumaNumaratoarea(const NumaratoareElemente& numaratoare) {
    std::string rezumat;
    for (const auto& [nume, numar] : numaratoare) {
        if (numar <= 0) continue;
        if (!rezumat.empty()) rezumat += ", ";
        rezumat += std::to_string(numar) + " " + nume;
    }
    return rezumat.empty() ? "nimic" : rezumat;
}

}  // namespace setari
