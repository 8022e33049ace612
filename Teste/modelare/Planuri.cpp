/*
 * Sets up the three-story project the plan tests start from, relays commands to the add-on and
 * searches its log. A relay needs two threads at once: a worker makes the call while the test's
 * own thread pumps the host until the reply is ready.
 */
#include "Planuri.hpp"

#include <chrono>
#include <future>

#include "Simulata/FormatProiect/FormatProiect.hpp"
#include "legatura/Releu.hpp"

namespace teste {

namespace {

simulata::Model TreiEtaje() {
    simulata::Model model = simulata::ProiectNou();
    model.etaje = {{0, 0.0, GS::UniString(u"Parter")}, {1, 3.0, GS::UniString()}, {2, 6.0, GS::UniString(u"Etaj 2")}};
    return model;
}

}  // namespace

Planuri::Planuri() : addon(TreiEtaje()) {}

std::string Planuri::Releu(const std::string& comanda, const std::string& parametri) {
    auto releu = std::async(std::launch::async, [&] {
        return legatura::RuleazaPeFirulPrincipal(comanda, parametri, 30);
    });
    // The zero wait only polls the future, so this thread stays free to pump.
    const bool gata = gazda.Pompeaza(std::chrono::seconds(20), [&] {
        return releu.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    });
    if (!gata) ceas.Avanseaza(std::chrono::hours(1));  // let a stuck relay go, so the test fails instead of hanging
    const auto rezultat = releu.get();
    return rezultat.reusit ? rezultat.raspuns : "eroare: " + rezultat.eroare;
}

std::size_t Planuri::RanduriInJurnal(const std::string& rand) const {
    const std::string jurnal = Jurnalul();
    // The "] " in front and the line end behind tie the match to a whole text: looking for "b"
    // does not count a line ending in "] a b".
    const std::string cautat = "] " + rand + "\r\n";
    std::size_t numar = 0;
    for (std::size_t poz = jurnal.find(cautat); poz != std::string::npos; poz = jurnal.find(cautat, poz + 1)) ++numar;
    return numar;
}

std::string PlanValid(const std::string& extra) {
    return R"({"titlu":"Compartimentare parter","cererea_omului":"imparte parterul in doua camere",)"
           R"("pasi":["un perete nou","o usa in el"],"tipuri":["usa","perete"])" +
           (extra.empty() ? std::string() : "," + extra) + "}";
}

}  // namespace teste
