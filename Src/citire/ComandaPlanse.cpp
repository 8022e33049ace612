#include "Api/ApelDocumentatie.hpp"
#include "Api/ApelMemorie.hpp"
#include "json/Raspuns.hpp"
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
        GSErrCode (*lista)(GSHandle*, std::int32_t*);
        API_WindowTypeID tip;
        const char* cuvant;
    };
    const Fel feluri[] = {{api::ListaDetaliilor, APIWind_DetailID, "detaliu"},
                          {api::ListaFoilorDeLucru, APIWind_WorksheetID, "foaie_lucru"}};
    comenzi::Raspuns raspuns;
    raspuns.Lista("foi", [&](comenzi::Raspuns& lista) {
        for (const Fel& fel : feluri) {
            api::ManerGazda bloc;
            std::int32_t numar = 0;
            if (fel.lista(bloc.Adresa(), &numar) != NoError || bloc.Get() == nullptr) continue;
            const auto* guiduri = reinterpret_cast<const API_Guid*>(*bloc.Get());
            const std::size_t citibile = api::NumarCitibil(numar, bloc.Get(), sizeof(API_Guid));
            for (std::size_t i = 0; i < citibile; ++i) {
                API_DatabaseInfo info;
                info.typeID = fel.tip;
                info.databaseUnId = guiduri[i];
                if (api::InfoBaza(&info) != NoError) continue;
                lista.Obiect([&](comenzi::Raspuns& f) {
                    f.Text("id", guiduri[i].InText())
                        .Text("tip", fel.cuvant)
                        .Text("ref", GS::UniString(info.ref))
                        .Text("nume", GS::UniString(info.name));
                });
            }
        }
    });
    return raspuns.Gata();
}

}  // namespace citire
