/*
 * Finds the database behind a navigator item. Most item kinds use the database record the item
 * carries; sections, elevations and interior elevations are instead searched for in the host's
 * list of that kind, by name and then by reference.
 */
#include "model/GasesteBazaVederii.hpp"

#include <cstring>
#include <optional>

#include "Api/ApelDocumentatie.hpp"
#include "Api/ApelMemorie.hpp"
#include "Api/GS/UniString.hpp"

namespace modelare {

bool GasesteBazaVederii(const API_NavigatorItem& item, API_DatabaseInfo& baza) {
    using Lista = GSErrCode (*)(GSHandle*, std::int32_t*);
    Lista lista = nullptr;
    API_WindowTypeID fel = APIWind_None;
    switch (item.itemType) {
        case API_SectionNavItem: lista = api::ListaSectiunilor, fel = APIWind_SectionID; break;
        case API_ElevationNavItem: lista = api::ListaFatadelor, fel = APIWind_ElevationID; break;
        case API_InteriorElevationNavItem:
            lista = api::ListaFatadelorInterioare, fel = APIWind_InteriorElevationID;
            break;
        default:
            baza = item.db;
            return true;
    }
    api::ManerGazda bloc;
    std::int32_t numar = 0;
    if (lista(bloc.Adresa(), &numar) != NoError) return false;
    const GS::UniString nume(item.uName);
    // The length is bounded by the array's size, so an ID that fills the array without a
    // terminating zero is still read within it.
    const GS::UniString id = GS::UniString::DinUtf8(std::string(item.uiId, strnlen(item.uiId, sizeof item.uiId)));
    const std::size_t citibile = api::NumarCitibil(numar, bloc.Get(), sizeof(API_Guid));
    // The handle is dereferenced only when there is at least one record to read.
    const auto* guiduri = citibile == 0 ? nullptr : reinterpret_cast<const API_Guid*>(*bloc.Get());
    std::optional<API_DatabaseInfo> rezerva;
    for (std::size_t i = 0; i < citibile; ++i) {
        API_DatabaseInfo info;
        info.typeID = fel;
        info.databaseUnId = guiduri[i];
        if (api::InfoBaza(&info) != NoError) continue;
        if (GS::UniString(info.name) != nume) continue;
        if (GS::UniString(info.ref) == id) {
            baza = info;
            return true;
        }
        // Keeps the first database whose name alone matches, while the search goes on for one
        // whose reference matches too. With two sections named "A" and references S1 and S2, ID S2
        // gives the second and ID S9 falls back to the first.
        if (!rezerva) rezerva = info;
    }
    if (!rezerva) return false;
    baza = *rezerva;
    return true;
}

}  // namespace modelare
