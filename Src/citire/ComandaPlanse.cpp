/*
 * Answers two listing requests, one for layouts and one for details and worksheets; neither reads
 * its parameters. The layouts come ready-made from `ListeazaPlansele`, while the other list is
 * written straight from the host's database records as they are walked.
 */
#include "json/Raspuns.hpp"
#include "model/GasesteBazaDupaNume.hpp"
#include "citire/ComenziPlanse.hpp"
#include "citire/Planse.hpp"

namespace citire {

std::string ComandaPlanse(const std::string&) {
    const std::vector<PlansaCitita> plansele = ListeazaPlansele();
    comenzi::Raspuns raspuns;
    raspuns.Lista("planse", [&](comenzi::Raspuns& lista) {
        for (const PlansaCitita& plansa : plansele)
            lista.Obiect([&](comenzi::Raspuns& p) {
                p.Text("id", plansa.id).Text("ref", plansa.ref).Text("nume", plansa.nume).Text("titlu", plansa.titlu);
            });
    });
    return raspuns.Intreg("total", static_cast<std::int32_t>(plansele.size())).Gata();
}

std::string ComandaFoi(const std::string&) {
    struct Fel {
        API_WindowTypeID tip;
        const char* cuvant;
    };
    // Details come first and worksheets after them in one list, where `tip` tells them apart.
    const Fel feluri[] = {{APIWind_DetailID, "detaliu"}, {APIWind_WorksheetID, "foaie_lucru"}};
    comenzi::Raspuns raspuns;
    raspuns.Lista("foi", [&](comenzi::Raspuns& lista) {
        for (const Fel& fel : feluri)
            modelare::ParcurgeBazele(fel.tip, [&](const API_DatabaseInfo& info) {
                lista.Obiect([&](comenzi::Raspuns& f) {
                    f.Text("id", info.databaseUnId.InText())
                        .Text("tip", fel.cuvant)
                        .Text("ref", GS::UniString(info.ref))
                        .Text("nume", GS::UniString(info.name));
                });
                // The same answer for each database: the callback never singles one out, as the
                // list needs them all.
                return false;
            });
    });
    return raspuns.Gata();
}

}  // namespace citire
