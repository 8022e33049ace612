/*
 * Shared helpers that read JSON parameters, take file paths apart and write flag replies.
 * ParseazaParametrii comes first, because the member readers call FindMember, which needs a JSON
 * object. A missing path throws, while a missing number quietly becomes 0.
 */
#include "ferestre/Parametri.hpp"

#include "baza/Eroare.hpp"
#include "baza/ParseazaJson.hpp"
#include "baza/ScriitorJson.hpp"
#include "text/Text.hpp"

namespace ferestre {

void ParseazaParametrii(const std::string& parametri, rapidjson::Document& document) {
    // Valid JSON of another kind, such as an array, is refused too.
    if (!comenzi::ParseazaJson(parametri, document) || !document.IsObject())
        throw comenzi::Eroare("parametri invalizi");
}

std::string CitesteParametrulCale(const rapidjson::Value& parametri) {
    const auto cale = parametri.FindMember("cale");
    // The end test must come first, since the end iterator has no value to look at.
    if (cale == parametri.MemberEnd() || !cale->value.IsString() || cale->value.GetStringLength() == 0)
        throw comenzi::Eroare("lipseste fisierul");
    // The explicit length keeps text after an embedded null character.
    return std::string(cale->value.GetString(), cale->value.GetStringLength());
}

double IaNumarSauZero(const rapidjson::Value& parametri, const char* cheie) {
    const auto membru = parametri.FindMember(cheie);
    // A number written as a string, "5" for instance, also gives 0, so callers cannot tell it from
    // a real zero.
    if (membru == parametri.MemberEnd() || !membru->value.IsNumber()) return 0.0;
    return membru->value.GetDouble();
}

std::string ExtensiaFisierului(std::string_view cale) {
    const auto punct = cale.rfind('.');
    if (punct == std::string_view::npos) return {};
    // "Casa.PLN" gives "pln", and a name ending in a dot gives "".
    std::string extensie(cale.substr(punct + 1));
    for (char& c : extensie)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return extensie;
}

std::string NumeleFisierului(std::string_view cale) {
    const auto separator = cale.find_last_of("\\/");
    // A path that ends in a separator gives an empty name.
    return std::string(separator == std::string_view::npos ? cale : cale.substr(separator + 1));
}

bool AceeasiCale(const std::string& a, const std::string& b) {
    return platforma::ComparaFaraMajuscule(platforma::Utf16DinUtf8(a), platforma::Utf16DinUtf8(b));
}

std::string RaspunsCuSteag(const std::vector<PerecheDeRaspuns>& perechi, bool steag, const char* cheie_steag) {
    rapidjson::StringBuffer tampon;
    comenzi::ScriitorRaspuns scriitor(tampon);
    scriitor.StartObject();
    scriitor.Key(cheie_steag);
    scriitor.Bool(steag);
    // Keys are not compared, so a repeated key is written twice.
    for (const auto& pereche : perechi) {
        scriitor.Key(pereche.cheie);
        scriitor.String(pereche.valoare.data(), static_cast<rapidjson::SizeType>(pereche.valoare.size()));
    }
    scriitor.EndObject();
    return tampon.GetString();
}

}  // namespace ferestre
