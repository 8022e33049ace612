// The keys of "cotare_plan", read in the order they are checked.
#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "json/MembriJson.hpp"
#include "model/CitesteEtajul.hpp"
#include "modelare/cote/PlanCotare.hpp"

namespace modelare {

namespace {

// A list of words that switches on exactly the switches it names: "" when every item is one of `cuvinte`, else
// `mesaj`. A member that is not a list changes nothing.
template <std::size_t N>
std::string CitesteComutatoarele(const rapidjson::Value& operatie, std::string_view cheie,
                                 const std::array<std::pair<std::string_view, bool*>, N>& cuvinte,
                                 std::string_view mesaj) {
    const rapidjson::Value* lista = comenzi::IaMembru(operatie, cheie);
    if (lista == nullptr || !lista->IsArray()) return {};
    for (const auto& [cuvant, comutator] : cuvinte) *comutator = false;
    for (const rapidjson::Value& element : lista->GetArray()) {
        bool gasit = false;
        for (const auto& [cuvant, comutator] : cuvinte)
            if (element.IsString() && std::string_view(element.GetString(), element.GetStringLength()) == cuvant) {
                *comutator = true;
                gasit = true;
            }
        if (!gasit) return std::string(mesaj);
    }
    return {};
}

// An optional number within [minim, maxim] (null counts as absent): "" or `mesaj`.
std::string CitesteDistanta(const rapidjson::Value& operatie, std::string_view cheie, double minim, double maxim,
                            std::string_view mesaj, double& valoare) {
    if (!comenzi::AreMembru(operatie, cheie)) return {};
    double citit = 0.0;
    if (!comenzi::IaNumar(operatie, cheie, citit) || citit < minim || citit > maxim) return std::string(mesaj);
    valoare = citit;
    return {};
}

}  // namespace

std::string CitesteParametriiCotarii(const rapidjson::Value& operatie, ParametriCotarePlan& p) {
    p = ParametriCotarePlan{};
    if (std::string eroare = CitesteEtajul(operatie, p.etaj); !eroare.empty()) return eroare;
    const std::array<std::pair<std::string_view, bool*>, 3> lanturi{
        {{"goluri", &p.goluri}, {"pereti", &p.pereti}, {"gabarit", &p.gabarit}}};
    if (std::string eroare =
            CitesteComutatoarele(operatie, "lanturi", lanturi, R"(`lanturi` = ["goluri", "pereti", "gabarit"])");
        !eroare.empty())
        return eroare;
    const std::array<std::pair<std::string_view, bool*>, 4> laturi{
        {{"sud", &p.sud}, {"nord", &p.nord}, {"vest", &p.vest}, {"est", &p.est}}};
    if (std::string eroare = CitesteComutatoarele(operatie, "laturi", laturi,
                                                  R"(`laturi` = ["sud", "nord", "vest", "est"] (sudul = y mic))");
        !eroare.empty())
        return eroare;
    comenzi::IaBool(operatie, "interioare", p.interioare);
    comenzi::IaBool(operatie, "goluri_interioare", p.goluri_interioare);
    if (p.interioare && !comenzi::ExistaMembru(operatie, "interior")) p.interior = false;
    comenzi::IaBool(operatie, "interior", p.interior);
    comenzi::IaBool(operatie, "nivel", p.nivel);
    if (std::string eroare = CitesteDistanta(operatie, "distanta", 0.2, 10.0,
                                             "`distanta` (m de la fațadă la primul lanț) e între 0,2 și 10", p.distanta);
        !eroare.empty())
        return eroare;
    return CitesteDistanta(operatie, "pas", 0.2, 5.0, "`pas` (m între lanțuri) e între 0,2 și 5", p.pas);
}

}  // namespace modelare
