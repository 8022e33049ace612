// The table operation "cotare_plan": a story plan dimensioned by itself, with static chains and level marks,
// leaving out what the story has drawn already. The describe plans to write its sentence; the run plans again
// from the model as it is then and draws. Main thread.
#include <string>
#include <vector>

#include "modelare/cote/PlanCotare.hpp"
#include "modelare/cote/PuneCote.hpp"
#include "modelare/motor/TipOperatie.hpp"

namespace modelare {

namespace {

// A refusal is added to the run's error text while that is shorter than this (bytes).
constexpr std::size_t kCelMultEroare = 300;

// The parts of the sentence the plan has, joined by ", ".
std::string PartileDescrierii(const PlanCotare& plan) {
    std::vector<std::string> parti;
    if (plan.exterioare > 0) parti.push_back(std::to_string(plan.exterioare) + " lanțuri exterioare");
    if (plan.prin_pereti > 0)
        parti.push_back(std::to_string(plan.prin_pereti) + " lanțuri interioare prin pereți (deschideri și grosimi)");
    if (plan.spaleti > 0) parti.push_back("șpaleții a " + std::to_string(plan.spaleti) + " pereți interiori cu goluri");
    if (plan.incaperi > 0) parti.push_back("cotele a " + std::to_string(plan.incaperi) + " încăperi");
    if (plan.niveluri.size() == 1)
        parti.push_back("o cotă de nivel");
    else if (!plan.niveluri.empty())
        parti.push_back("cotele de nivel ale pardoselilor (" + std::to_string(plan.niveluri.size()) + ")");
    std::string text;
    for (const std::string& parte : parti) text += (text.empty() ? "" : ", ") + parte;
    return text;
}

}  // namespace

std::string DescrieCotarePlan(const rapidjson::Value& operatie, Schimbare& schimbare) {
    ParametriCotarePlan parametri;
    if (std::string eroare = PregatesteCotarea(operatie, parametri); !eroare.empty()) return eroare;
    const PlanCotare plan = PlanificaCotarea(parametri);
    schimbare.etaj = parametri.etaj;
    const std::string etaj = std::to_string(parametri.etaj);
    const std::string existente =
        plan.existente > 0
            ? std::to_string(plan.existente) + " cote existau deja pe etaj (aceleași puncte): nu s-au pus din nou"
            : std::string();
    if (plan.Gol()) {
        // Nothing to draw: the dialog promises no Undo that would find nothing.
        schimbare.anulare = Anulare::Nimic();
        if (plan.existente > 0) {
            schimbare.descriere = "Etajul " + etaj + ": nimic nou de cotat";
            schimbare.atentie = existente;
        } else {
            schimbare.descriere = "Etajul " + etaj + ": nimic de cotat (niciun perete drept ortogonal)";
            schimbare.atentie = "etajul " + etaj + " nu are pereți drepți ortogonali: nu s-a cotat";
        }
        return {};
    }
    schimbare.descriere = "Cotarea etajului " + etaj + ": " + PartileDescrierii(plan) + " (cote statice)";
    schimbare.atentie = existente;
    if (plan.sarite > 0)
        schimbare.atentie += (existente.empty() ? "" : "; ") + std::to_string(plan.sarite) +
                             " pereți oblici sau curbi săriți: le cotezi cu `cota`";
    return {};
}

std::string ExecutaCotarePlan(const rapidjson::Value& operatie, Schimbare& schimbare) {
    ParametriCotarePlan parametri;
    if (std::string eroare = PregatesteCotarea(operatie, parametri); !eroare.empty()) return eroare;
    const PlanCotare plan = PlanificaCotarea(parametri);
    if (plan.Gol()) {
        schimbare.neschimbat = true;
        return {};
    }
    std::string erori;
    for (const LantDeCote& lant : plan.lanturi) {
        std::vector<API_Coord> puncte = lant.puncte;
        API_Guid guid;
        const std::string eroare = PuneLantDeCote(puncte, lant.referinta, lant.directie, parametri.etaj, &guid);
        if (eroare.empty()) {
            schimbare.noi.push_back(guid);
        } else if (erori.size() < kCelMultEroare) {
            erori += (erori.empty() ? "" : "; ") + lant.eticheta + ": " + eroare;
        }
    }
    // The description counted the level marks too: the ones the host refuses are told, not passed over.
    std::size_t niveluri_refuzate = 0;
    std::string eroare_nivel;
    for (const API_Coord& punct : plan.niveluri) {
        API_Guid guid;
        if (std::string eroare = PuneCotaDeNivel(punct, parametri.etaj, &guid); eroare.empty()) {
            schimbare.noi.push_back(guid);
        } else if (niveluri_refuzate++ == 0) {
            eroare_nivel = std::move(eroare);
        }
    }
    std::string niveluri;
    if (niveluri_refuzate > 0)
        niveluri = "cote de nivel refuzate: " + std::to_string(niveluri_refuzate) + " din " +
                   std::to_string(plan.niveluri.size()) + " (" + eroare_nivel + ")";
    if (schimbare.noi.empty()) {
        if (!erori.empty() && !niveluri.empty()) return erori + "; " + niveluri;
        return !erori.empty() ? erori : !niveluri.empty() ? niveluri : std::string("nicio cotă făcută");
    }
    if (!erori.empty()) schimbare.atentie = "lanțuri refuzate: " + erori;
    if (!niveluri.empty()) schimbare.atentie += (schimbare.atentie.empty() ? "" : "; ") + niveluri;
    return {};
}

}  // namespace modelare
