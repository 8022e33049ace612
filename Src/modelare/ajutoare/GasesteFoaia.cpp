/*
 * Looks up a worksheet by name or reference: it lists the host's worksheets, reads each one's
 * details and stops at the first that matches the mask. The output is written only on a match, so
 * the caller's value survives a failed search.
 */
#include "modelare/ajutoare/GasesteFoaia.hpp"

#include "Api/ApelDocumentatie.hpp"
#include "Api/ApelMemorie.hpp"
#include "json/Utf8DinUniString.hpp"
#include "setari/PotrivesteMasca.hpp"

namespace modelare {

bool GasesteFoaia(std::string_view nume, API_DatabaseInfo& baza) {
    if (nume.empty()) return false;
    api::ManerGazda bloc;
    std::int32_t numar = 0;
    if (api::ListaFoilorDeLucru(bloc.Adresa(), &numar) != NoError || bloc.Get() == nullptr) return false;
    const auto* guiduri = reinterpret_cast<const API_Guid*>(*bloc.Get());
    const GS::UniString masca = comenzi::UniStringDinUtf8(nume);
    // The loop's bound is taken from the block as well as from the reported count, so that reading
    // stays within the block.
    const std::size_t citibile = api::NumarCitibil(numar, bloc.Get(), sizeof(API_Guid));
    for (std::size_t i = 0; i < citibile; ++i) {
        API_DatabaseInfo info;
        info.typeID = APIWind_WorksheetID;
        info.databaseUnId = guiduri[i];
        // A worksheet whose details cannot be read is skipped, not treated as the end of the
        // search.
        if (api::InfoBaza(&info) != NoError) continue;
        if (setari::PotrivesteMasca(masca, GS::UniString(info.name)) ||
            setari::PotrivesteMasca(masca, GS::UniString(info.ref))) {
            baza = info;
            return true;
        }
    }
    return false;
}

}  // namespace modelare
