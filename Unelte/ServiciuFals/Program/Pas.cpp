/*
 * Reads one line of a command file or terminal into a step, and fills in identifiers taken from
 * earlier replies. CitestePasul tells nothing to do, a pause and a command apart, and checks the
 * parameters as JSON without changing them. The markers are valid JSON strings, so they pass that
 * check and can be replaced later by CuUltimeleIdentificatoare.
 */
#include "Pas.hpp"

#include <rapidjson/document.h>

#include <cmath>
#include <cstdlib>

namespace serviciu_fals {

namespace {

std::string_view Curata(std::string_view text) {
    const auto inceput = text.find_first_not_of(" \t\r\n");
    if (inceput == std::string_view::npos) return {};
    const auto sfarsit = text.find_last_not_of(" \t\r\n");
    return text.substr(inceput, sfarsit - inceput + 1);
}

}  // namespace

std::optional<Pas> CitestePasul(std::string_view linie, std::string& eroare) {
    linie = Curata(linie);
    // A blank line or a comment gives a default step, not nullopt, which is kept for errors.
    if (linie.empty() || linie.front() == '#') return Pas{};

    const auto blanc = linie.find_first_of(" \t");
    const std::string_view cuvant = linie.substr(0, blanc);
    const std::string_view rest = blanc == std::string_view::npos ? std::string_view() : Curata(linie.substr(blanc));

    if (cuvant == "asteapta") {
        const std::string numar(rest);
        char* capat = nullptr;
        const double secunde = std::strtod(numar.c_str(), &capat);
        // strtod also reads "inf" and "nan", and nan would slip through both range comparisons,
        // since each is false for it.
        if (numar.empty() || *capat != '\0' || !std::isfinite(secunde) || secunde < 0 || secunde > 86400) {
            eroare = "asteapta cere un numar de secunde, intre 0 si 86400";
            return std::nullopt;
        }
        // 1.5 seconds become 1500 milliseconds.
        return Pas{Pas::Fel::Pauza, {}, {}, std::chrono::milliseconds(std::llround(secunde * 1000))};
    }

    std::string parametri = rest.empty() ? "{}" : std::string(rest);
    rapidjson::Document document;
    // The parse only validates: anything left after the JSON value is an error, and the step keeps
    // the text as typed.
    document.Parse<rapidjson::kParseIterativeFlag>(parametri.c_str(), parametri.size());
    if (document.HasParseError()) {
        eroare = "parametrii comenzii " + std::string(cuvant) + " nu sunt JSON valid";
        return std::nullopt;
    }
    return Pas{Pas::Fel::Comanda, std::string(cuvant), std::move(parametri), {}};
}

namespace {

// The parameters with `semn` replaced by the string member `membru` of the last reply that has one.
std::string CuUltimul(std::string parametri, std::string_view semn, const char* membru,
                      const std::vector<std::string>& rezultate) {
    const auto pozitie = parametri.find(semn);
    if (pozitie == std::string::npos) return parametri;
    // Goes from the newest reply to older ones until one has a usable identifier; if none has, the
    // marker stays in place.
    for (auto rezultat = rezultate.rbegin(); rezultat != rezultate.rend(); ++rezultat) {
        rapidjson::Document document;
        document.Parse(rezultat->c_str(), rezultat->size());
        if (!document.IsObject()) continue;
        // Read through a const view: C++20 finds the comparison of RapidJSON's mutable iterators ambiguous.
        const rapidjson::Value& obiect = document;
        const auto valoare = obiect.FindMember(membru);
        if (valoare == obiect.MemberEnd() || !valoare->value.IsString()) continue;
        // The identifier is letters and digits only; it is quoted as it came.
        const std::string id(valoare->value.GetString(), valoare->value.GetStringLength());
        // The identifier is put between quotes without escaping, so this test also keeps the JSON
        // well formed.
        if (id.empty() || id.find_first_not_of("0123456789abcdefghijklmnopqrstuvwxyz") != std::string::npos) continue;
        // The marker includes its quotes, so they are put back: with "a1b2", {"plan":"$plan"}
        // becomes {"plan":"a1b2"}. Only the first occurrence is replaced.
        parametri.replace(pozitie, semn.size(), "\"" + id + "\"");
        return parametri;
    }
    return parametri;
}

}  // namespace

std::string CuUltimeleIdentificatoare(std::string parametri, const std::vector<std::string>& rezultate) {
    // An accepted identifier has no $, so this pass cannot create a marker for the next one.
    parametri = CuUltimul(std::move(parametri), "\"$propunere\"", "propunere", rezultate);
    return CuUltimul(std::move(parametri), "\"$plan\"", "plan", rezultate);
}

}  // namespace serviciu_fals
