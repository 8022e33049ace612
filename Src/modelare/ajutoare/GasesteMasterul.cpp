/*
 * Looks up a master layout by a name mask, or picks a default when no name is given. The default
 * is the first master matching KERVO*, else the first one the host could describe. A name that
 * matches nothing is a failure and never falls back to another master.
 */
#include "modelare/ajutoare/GasesteMasterul.hpp"

#include <optional>

#include "Api/ApelDocumentatie.hpp"
#include "Api/ApelMemorie.hpp"
#include "json/Utf8DinUniString.hpp"
#include "setari/PotrivesteMasca.hpp"

namespace modelare {

bool GasesteMasterul(std::string_view nume, API_DatabaseInfo& baza) {
    api::ManerGazda bloc;
    std::int32_t numar = 0;
    if (api::ListaMasterelor(bloc.Adresa(), &numar) != NoError || bloc.Get() == nullptr) return false;
    const auto* guiduri = reinterpret_cast<const API_Guid*>(*bloc.Get());
    const GS::UniString masca = nume.empty() ? GS::UniString(u"KERVO*") : comenzi::UniStringDinUtf8(nume);
    std::optional<API_DatabaseInfo> primul;
    const std::size_t citibile = api::NumarCitibil(numar, bloc.Get(), sizeof(API_Guid));
    for (std::size_t i = 0; i < citibile; ++i) {
        API_DatabaseInfo info;
        info.typeID = APIWind_MasterLayoutID;
        info.databaseUnId = guiduri[i];
        if (api::InfoBaza(&info) != NoError) continue;
        if (setari::PotrivesteMasca(masca, GS::UniString(info.name))) {
            baza = info;
            return true;
        }
        // Remembered while the search goes on, since a later master may still match the mask. It
        // holds the first readable one, which need not be the first listed.
        if (!primul) primul = info;
    }
    // Without a name, the first master stands in for a KERVO one.
    if (!nume.empty() || !primul) return false;
    baza = *primul;
    return true;
}

}  // namespace modelare
