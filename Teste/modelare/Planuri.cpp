#include "Planuri.hpp"

#include <chrono>
#include <future>

#include "AddOnMain/PuncteDeIntrare.hpp"
#include "Simulata/FormatProiect/FormatProiect.hpp"
#include "json/Eroare.hpp"
#include "jurnal/Jurnal.hpp"
#include "model/PlanAprobat.hpp"
#include "serviciu/Propuneri.hpp"
#include "serviciu/StareaLegaturii.hpp"
#include "comenzi/Distribuie.hpp"
#include "legatura/Releu.hpp"
#include "platforma/Fisiere.hpp"

namespace teste {

Planuri::Planuri() {
    inceput_jurnal_ = platforma::AflaMarimeaFisierului(legatura::AflaCaleaJurnalului());
    modelare::PlanulAprobat() = {};
    legatura::UitaPropunerile();
    if (!gazda.IncarcaAddOnul(DaIntrarileAddOnului, PrimesteTabelulGazdei).Pornit()) {
        ADD_FAILURE() << "add-on-ul nu a pornit";
        return;
    }
    legatura::oprire = false;  // a connection stopped by an earlier test leaves its flag set; relays need it clear
    simulata::Model model = simulata::ProiectNou();
    model.etaje = {{0, 0.0, GS::UniString(u"Parter")}, {1, 3.0, GS::UniString()}, {2, 6.0, GS::UniString(u"Etaj 2")}};
    gazda.DeschideModelul(model);
}

Planuri::~Planuri() {
    gazda.DescarcaAddOnul();
    EXPECT_EQ(gazda.IncalcarileDeFir(), std::vector<std::string>{});
    EXPECT_EQ(gazda.BlocuriNeeliberate(), 0u);
    // The plan and the proposals outlive the host in this process.
    modelare::PlanulAprobat() = {};
    legatura::UitaPropunerile();
}

std::string Planuri::Ruleaza(const std::string& comanda, const std::string& parametri) {
    try {
        return comenzi::Dispecer(comanda, parametri);
    } catch (const comenzi::Eroare& e) {
        return std::string("eroare: ") + e.what();
    }
}

std::string Planuri::Releu(const std::string& comanda, const std::string& parametri) {
    auto releu = std::async(std::launch::async, [&] {
        return legatura::RuleazaPeFirulPrincipal(comanda, parametri, 30);
    });
    const bool gata = gazda.Pompeaza(std::chrono::seconds(20), [&] {
        return releu.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    });
    if (!gata) ceas.Avanseaza(std::chrono::hours(1));  // let a stuck relay go, so the test fails instead of hanging
    const auto rezultat = releu.get();
    return rezultat.reusit ? rezultat.raspuns : "eroare: " + rezultat.eroare;
}

std::string Planuri::Jurnalul() const {
    std::string continut;
    platforma::CitesteFisier(legatura::AflaCaleaJurnalului(), continut);
    return inceput_jurnal_ < continut.size() ? continut.substr(inceput_jurnal_) : std::string();
}

std::size_t Planuri::RanduriInJurnal(const std::string& rand) const {
    const std::string jurnal = Jurnalul();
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
