/*
 * Searches the project's databases of one kind by asking the host for their GUIDs and then for
 * each one's description. The walk is generic and stops when its visitor says so; the search by
 * name is a visitor that compares the chosen texts and copies out the first match.
 */
#include "model/GasesteBazaDupaNume.hpp"

#include "Api/ApelDocumentatie.hpp"
#include "Api/ApelMemorie.hpp"
#include "json/Utf8DinUniString.hpp"
#include "model/PotrivesteMasca.hpp"

namespace modelare {

namespace {

using ListaBazelor = GSErrCode (*)(GSHandle*, std::int32_t*);

// The host's list of the databases of one kind.
ListaBazelor ListaFelului(API_WindowTypeID fel) {
    // The host has a separate list call for each kind, all with the same signature, so the walk
    // can use whichever is returned; null marks a kind without one.
    switch (fel) {
        case APIWind_LayoutID: return api::ListaPlanselor;
        case APIWind_MasterLayoutID: return api::ListaMasterelor;
        case APIWind_WorksheetID: return api::ListaFoilorDeLucru;
        case APIWind_DetailID: return api::ListaDetaliilor;
        case APIWind_SectionID: return api::ListaSectiunilor;
        case APIWind_ElevationID: return api::ListaFatadelor;
        case APIWind_InteriorElevationID: return api::ListaFatadelorInterioare;
        default: return nullptr;
    }
}

}  // namespace

bool ParcurgeBazele(API_WindowTypeID fel, const std::function<bool(const API_DatabaseInfo&)>& vizita) {
    const ListaBazelor lista = ListaFelului(fel);
    if (lista == nullptr) return false;
    // The holder owns the list's block, so each return below, including the one from inside the
    // loop, releases it.
    api::ManerGazda bloc;
    std::int32_t numar = 0;
    if (lista(bloc.Adresa(), &numar) != NoError || bloc.Get() == nullptr) return false;
    const auto* guiduri = reinterpret_cast<const API_Guid*>(*bloc.Get());
    const std::size_t citibile = api::NumarCitibil(numar, bloc.Get(), sizeof(API_Guid));
    for (std::size_t i = 0; i < citibile; ++i) {
        API_DatabaseInfo info;
        info.typeID = fel;
        info.databaseUnId = guiduri[i];
        // A database that cannot be described does not end the walk; the visitor simply never sees
        // it.
        if (api::InfoBaza(&info) != NoError) continue;
        if (vizita(info)) return true;
    }
    return false;
}

bool GasesteBazaDupaNume(API_WindowTypeID fel, std::string_view masca, unsigned campuri, API_DatabaseInfo& baza) {
    // An empty mask is turned away before the host is asked for anything.
    if (masca.empty()) return false;
    const GS::UniString model = comenzi::UniStringDinUtf8(masca);
    return ParcurgeBazele(fel, [&](const API_DatabaseInfo& info) {
        // One matching text is enough. With `campuri` = kNumeleBazei | kReferintaBazei (1 | 2 = 3)
        // the title and the GUID are not looked at; the GUID is compared with the raw UTF-8 mask,
        // so wildcards have no effect there.
        const bool potrivita = ((campuri & kNumeleBazei) != 0 && setari::PotrivesteMasca(model, GS::UniString(info.name))) ||
                               ((campuri & kReferintaBazei) != 0 && setari::PotrivesteMasca(model, GS::UniString(info.ref))) ||
                               ((campuri & kTitlulBazei) != 0 && setari::PotrivesteMasca(model, GS::UniString(info.title))) ||
                               ((campuri & kGuidulBazei) != 0 && info.databaseUnId.InText() == masca);
        // Written only on a match, so a failed search leaves the caller's record untouched.
        if (potrivita) baza = info;
        return potrivita;
    });
}

}  // namespace modelare
