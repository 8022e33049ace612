/*
 * Reads the project's renovation filters afresh on every call. One listing of GUIDs feeds the
 * other two functions, which ask for each filter's name through NumeleFiltruluiDeRenovare. The
 * search lowercases both names as UTF-16 before comparing and ends at the first match.
 */
#include "setari/vederi/FiltreleDeRenovare.hpp"

#include "Api/ApelMemorie.hpp"
#include "Api/ApelNavigator.hpp"
#include "json/Utf8DinUniString.hpp"
#include "setari/vederi/SetarileVederii.hpp"
#include "text/Text.hpp"

namespace setari {

std::vector<API_Guid> CitesteFiltreleDeRenovare() {
    std::vector<API_Guid> filtre;
    api::ManerGazda bloc;
    std::int32_t numar = 0;
    if (api::FiltreleDeRenovare(bloc.Adresa(), &numar) != NoError) return filtre;
    // The host's count is checked against the block and the size of a GUID; zero leaves before the
    // handle is dereferenced below.
    const std::size_t citibile = api::NumarCitibil(numar, bloc.Get(), sizeof(API_Guid));
    if (citibile == 0) return filtre;
    const auto* guiduri = reinterpret_cast<const API_Guid*>(*bloc.Get());
    filtre.assign(guiduri, guiduri + citibile);
    return filtre;
}

std::vector<std::string> ListeazaFiltreleDeRenovare() {
    std::vector<std::string> nume;
    for (const API_Guid& filtru : CitesteFiltreleDeRenovare()) nume.push_back(NumeleFiltruluiDeRenovare(filtru));
    return nume;
}

bool GasesteFiltrulDeRenovare(std::string_view nume, API_Guid& filtru) {
    const platforma::TextLat cautat = platforma::TransformaInLitereMici(comenzi::UniStringDinUtf8(nume).Unitati());
    for (const API_Guid& guid : CitesteFiltreleDeRenovare()) {
        const std::string numele = NumeleFiltruluiDeRenovare(guid);
        if (platforma::TransformaInLitereMici(comenzi::UniStringDinUtf8(numele).Unitati()) != cautat) continue;
        // Written only on a match, so after false the caller's value is what it was.
        filtru = guid;
        return true;
    }
    return false;
}

}  // namespace setari
