/*
 * Looks up a layout from one text that may be its name, reference, title or identifier. The host's
 * layouts are tried in the order listed and the first match wins, so a mask that fits several
 * gives the earliest. The output stays untouched when nothing is found.
 */
#include "modelare/ajutoare/GasestePlansa.hpp"

#include "Api/ApelDocumentatie.hpp"
#include "Api/ApelMemorie.hpp"
#include "json/Utf8DinUniString.hpp"
#include "setari/PotrivesteMasca.hpp"

namespace modelare {

bool GasestePlansa(std::string_view text, API_DatabaseInfo& baza) {
    if (text.empty()) return false;
    api::ManerGazda bloc;
    std::int32_t numar = 0;
    if (api::ListaPlanselor(bloc.Adresa(), &numar) != NoError || bloc.Get() == nullptr) return false;
    const auto* guiduri = reinterpret_cast<const API_Guid*>(*bloc.Get());
    const GS::UniString masca = comenzi::UniStringDinUtf8(text);
    const std::size_t citibile = api::NumarCitibil(numar, bloc.Get(), sizeof(API_Guid));
    for (std::size_t i = 0; i < citibile; ++i) {
        API_DatabaseInfo info;
        info.typeID = APIWind_LayoutID;
        info.databaseUnId = guiduri[i];
        if (api::InfoBaza(&info) != NoError) continue;
        // The name, reference and title are compared as masks, while the identifier must equal the
        // text exactly, in the form InText writes it.
        if (setari::PotrivesteMasca(masca, GS::UniString(info.name)) ||
            setari::PotrivesteMasca(masca, GS::UniString(info.ref)) ||
            setari::PotrivesteMasca(masca, GS::UniString(info.title)) || info.databaseUnId.InText() == text) {
            baza = info;
            return true;
        }
    }
    return false;
}

}  // namespace modelare
