#include "modelare/acoperisuri/Laturi.hpp"

#include <string_view>

#include "json/MembriJson.hpp"
#include "model/FormateazaNumar.hpp"

namespace modelare {

namespace {

// An edge as named in a request: a JSON integer above 0, or one of the four sides exactly as written.
bool CitesteNumeleLaturii(const rapidjson::Value& valoare, CerereLatura& cerere) {
    if (valoare.IsInt()) {
        cerere.numar = valoare.GetInt();
        return cerere.numar > 0;
    }
    if (!valoare.IsString()) return false;
    const std::string_view text(valoare.GetString(), valoare.GetStringLength());
    if (text != "nord" && text != "sud" && text != "est" && text != "vest") return false;
    cerere.latura = std::string(text);
    return true;
}

// One entry of `laturi`.
std::string CitesteCerereaLaturii(const rapidjson::Value& intrare, CerereLatura& cerere) {
    const rapidjson::Value* latura = intrare.IsObject() ? comenzi::IaMembru(intrare, "latura") : nullptr;
    if (latura == nullptr)
        return "fiecare element din `laturi` are `latura`: numărul laturii (1 = de la primul punct) sau "
               "nord / sud / est / vest";
    if (!CitesteNumeleLaturii(*latura, cerere))
        return "`latura` e un număr (1 = de la primul punct al conturului) sau nord / sud / est / vest";
    comenzi::IaBool(intrare, "fronton", cerere.fronton);
    if (comenzi::AreMembru(intrare, "panta_grade")) {
        if (!comenzi::IaNumar(intrare, "panta_grade", cerere.panta) || !(cerere.panta > 0.0 && cerere.panta < 80.0))
            return "`panta_grade` pe latură e între 0 și 80";
        cerere.cu_panta = true;
    }
    if (comenzi::AreMembru(intrare, "streasina")) {
        if (!comenzi::IaNumar(intrare, "streasina", cerere.streasina) ||
            !(cerere.streasina >= 0.0 && cerere.streasina <= 3.0))
            return "`streasina` pe latură e în metri, între 0 și 3";
        cerere.cu_streasina = true;
    }
    if (!cerere.fronton && !cerere.cu_panta && !cerere.cu_streasina)
        return "pe fiecare latură dai `panta_grade`, `fronton` sau `streasina`";
    return {};
}

}  // namespace

std::string CitesteLaturile(const rapidjson::Value& operatie, std::vector<CerereLatura>& cereri) {
    if (const rapidjson::Value* laturi = comenzi::IaMembru(operatie, "laturi")) {
        if (!laturi->IsArray())
            return "`laturi` = [{\"latura\": 2 | \"est\", \"panta_grade\": 45 | \"fronton\": true, "
                   "\"streasina\": 0.6}]";
        for (const rapidjson::Value& intrare : laturi->GetArray()) {
            CerereLatura cerere;
            if (std::string eroare = CitesteCerereaLaturii(intrare, cerere); !eroare.empty()) return eroare;
            cereri.push_back(cerere);
        }
    }
    if (const rapidjson::Value* frontoane = comenzi::IaMembru(operatie, "frontoane")) {
        const std::string forma = "`frontoane` = [\"est\", \"vest\"] sau numerele laturilor";
        if (!frontoane->IsArray()) return forma;
        for (const rapidjson::Value& intrare : frontoane->GetArray()) {
            CerereLatura cerere;
            if (!CitesteNumeleLaturii(intrare, cerere)) return forma;
            cerere.fronton = true;
            cereri.push_back(cerere);
        }
    }
    return {};
}

std::string DescrieLaturile(const std::vector<CerereLatura>& cereri) {
    std::string text;
    for (const CerereLatura& c : cereri) {
        if (!text.empty()) text += "; ";
        text += c.numar >= 1 ? "latura " + std::to_string(c.numar) : "latura de " + c.latura;
        text += ": ";
        std::string detalii;
        const auto adauga = [&detalii](const std::string& parte) {
            if (!detalii.empty()) detalii += ", ";
            detalii += parte;
        };
        if (c.fronton) adauga("fronton");
        if (c.cu_panta) adauga("pantă " + FormateazaNumar(c.panta) + "°");
        if (c.cu_streasina) adauga("streașină " + FormateazaNumar(c.streasina) + " m");
        text += detalii;
    }
    return text;
}

}  // namespace modelare
