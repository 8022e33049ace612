#include "citire/HartileNavigatorului.hpp"

#include "Api/ApelMemorie.hpp"
#include "Api/ApelNavigator.hpp"

namespace citire {

namespace {

bool EPastrat(std::int32_t tip) {
    switch (tip) {
        case API_StoryNavItem:
        case API_SectionNavItem:
        case API_DetailDrawingNavItem:
        case API_ElevationNavItem:
        case API_InteriorElevationNavItem:
        case API_WorksheetDrawingNavItem:
        case API_DocumentFrom3DNavItem:
            return true;
        default:
            return false;
    }
}

}  // namespace

const char* FelulVederii(std::int32_t tip) {
    switch (tip) {
        case 2: return "etaj";
        case 3: return "sectiune";
        case 4: return "detaliu";
        case 5: return "perspectiva";
        case 6: return "axonometrie";
        case 7:
        case 8:
        case 19: return "lista";
        case 9: return "cuprins";
        case 20: return "fatada";
        case 21: return "fatada_interioara";
        case 22: return "foaie_lucru";
        case 23: return "document_3d";
        default: return "altul";
    }
}

void ParcurgeNavigatorul(const API_NavigatorItem& item, std::int32_t adancime, std::vector<API_NavigatorItem>& lista) {
    if (adancime > 8 || lista.size() > 500) return;
    api::ManerGazda bloc;
    std::int32_t numar = 0;
    if (api::CopiiiItemului(&item, bloc.Adresa(), &numar) != NoError || bloc.Get() == nullptr) return;
    // The children are copied before the walk goes down: the block is released on the way out.
    const auto* inregistrari = reinterpret_cast<const API_NavigatorItem*>(*bloc.Get());
    const std::vector<API_NavigatorItem> copii(
        inregistrari, inregistrari + api::NumarCitibil(numar, bloc.Get(), sizeof(API_NavigatorItem)));
    bloc.Elibereaza();
    for (API_NavigatorItem copil : copii) {
        copil.mapId = item.mapId;
        if (EPastrat(copil.itemType)) lista.push_back(copil);
        ParcurgeNavigatorul(copil, adancime + 1, lista);
    }
}

std::vector<API_NavigatorItem> ListeazaHarta(API_NavigatorMapID harta, API_Guid* radacina) {
    std::vector<API_NavigatorItem> lista;
    API_NavigatorSet set;
    set.mapId = harta;
    if (api::SetulNavigatorului(&set, 0) != NoError) return lista;
    API_NavigatorItem inceput;
    inceput.guid = set.rootGuid;
    inceput.mapId = harta;
    if (radacina != nullptr) *radacina = set.rootGuid;
    ParcurgeNavigatorul(inceput, 0, lista);
    for (API_NavigatorItem& item : lista) item.mapId = harta;
    return lista;
}

std::vector<API_NavigatorItem> ListeazaHartaProiectului() { return ListeazaHarta(API_ProjectMap); }

std::vector<API_NavigatorItem> ListeazaHartaVederilor(API_Guid* radacina) {
    return ListeazaHarta(API_PublicViewMap, radacina);
}

}  // namespace citire
