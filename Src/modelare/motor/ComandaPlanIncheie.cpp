#include "jurnal/Jurnal.hpp"
#include "json/ParseazaJson.hpp"
#include "model/PlanAprobat.hpp"
#include "json/Raspuns.hpp"
#include "modelare/motor/ComenziPlan.hpp"

namespace modelare {

std::string ComandaPlanIncheie(const std::string& parametri) {
    // Bad parameters name no plan: the answer is that there is nothing to end.
    rapidjson::Document document;
    std::string id;
    // The command's whole text, parsed; its one key is read below.
    if (comenzi::ParseazaJson(parametri, document)) id = TaieTextul(document, "plan", 40);

    VerificaExpirareaPlanului();  // an expired plan ends, logged, before the comparison
    PlanAprobat& plan = PlanulAprobat();
    if (!plan.activ || plan.id != id) {
        return comenzi::Raspuns()
            .Bool("incheiat", false)
            .Text("motiv", "planul nu mai e activ (s-a incheiat, a expirat sau omul l-a oprit)")
            .Gata();
    }
    plan.activ = false;
    legatura::ScrieInJurnal("plan " + id + ": incheiat de AI (" + std::to_string(plan.elemente_folosite) +
                            " elemente, " + std::to_string(plan.pasi_facuti) + " pasi)");
    return comenzi::Raspuns()
        .Bool("incheiat", true)
        .Intreg("elemente_folosite", plan.elemente_folosite)
        .Intreg("pasi_facuti", plan.pasi_facuti)
        .Gata();
}

}  // namespace modelare
