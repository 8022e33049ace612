// The keys of "cotare_plan", read in the order they are checked.
#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "json/CitireOperatie.hpp"
#include "model/CitesteEtajul.hpp"
#include "modelare/cote/PlanCotare.hpp"

namespace modelare {

namespace {

// A list of words that switches on exactly the switches it names: "" when every item is one of `cuvinte`, else
// `mesaj`, as is a list that names the words more than twice over. A member that is not a list changes nothing.
template <std::size_t N>
void AprindeComutatoarele(comenzi::CitireOperatie& citire, std::string_view cheie,
                          const std::array<std::pair<std::string_view, bool*>, N>& cuvinte, std::string_view mesaj) {
    if (!citire.AreLista(cheie)) return;
    std::vector<std::string> date;
    if (!citire.Texte(cheie, date, {.maxim = 2 * N, .prea_multe = mesaj, .element = mesaj}).Refuz().empty()) return;
    for (const auto& [cuvant, comutator] : cuvinte) *comutator = false;
    for (const std::string& text : date) {
        bool gasit = false;
        for (const auto& [cuvant, comutator] : cuvinte)
            if (text == cuvant) *comutator = gasit = true;
        if (!gasit) citire.Refuza(mesaj);
    }
}

}  // namespace

std::string CitesteParametriiCotarii(const rapidjson::Value& operatie, ParametriCotarePlan& p) {
    p = ParametriCotarePlan{};
    comenzi::CitireOperatie citire(operatie);
    citire.Etaj("etaj", p.etaj_cerut);
    const std::array<std::pair<std::string_view, bool*>, 3> lanturi{
        {{"goluri", &p.goluri}, {"pereti", &p.pereti}, {"gabarit", &p.gabarit}}};
    AprindeComutatoarele(citire, "lanturi", lanturi, R"(`lanturi` = ["goluri", "pereti", "gabarit"])");
    const std::array<std::pair<std::string_view, bool*>, 4> laturi{
        {{"sud", &p.sud}, {"nord", &p.nord}, {"vest", &p.vest}, {"est", &p.est}}};
    AprindeComutatoarele(citire, "laturi", laturi, R"(`laturi` = ["sud", "nord", "vest", "est"] (sudul = y mic))");
    citire.Bool("interioare", p.interioare).Bool("goluri_interioare", p.goluri_interioare);
    if (p.interioare && !citire.Exista("interior")) p.interior = false;
    citire.Bool("interior", p.interior).Bool("nivel", p.nivel);
    citire.NumarDat("distanta", p.distanta, 0.2, 10.0, "`distanta` (m de la fațadă la primul lanț) e între 0,2 și 10")
        .NumarDat("pas", p.pas, 0.2, 5.0, "`pas` (m între lanțuri) e între 0,2 și 5");
    return citire.Refuz();
}

std::string RezolvaEtajulCotarii(ParametriCotarePlan& p) { return CitesteEtajul(p.etaj_cerut, p.etaj); }

std::string PregatesteCotarea(const rapidjson::Value& operatie, ParametriCotarePlan& p) {
    const std::string refuz = CitesteParametriiCotarii(operatie, p);
    if (std::string eroare = RezolvaEtajulCotarii(p); !eroare.empty()) return eroare;
    return refuz;
}

}  // namespace modelare
