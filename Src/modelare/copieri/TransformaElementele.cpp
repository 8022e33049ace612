/*
 * Applies one host edit to a list of elements and supplies the pieces its callers need around it.
 * EditareaDin builds the edit record, TransformaElementele turns element headers into selection
 * records and hands them to the host in a single call, and RezumaFelurileElementelor counts such
 * headers for the description.
 */
#include "modelare/copieri/TransformaElementele.hpp"

#include <map>

#include "Api/ApelModificari.hpp"
#include "Api/ApelSelectie.hpp"
#include "modelare/ajutoare/texte/NumesteFelulLaPlural.hpp"

namespace modelare {

GSErrCode TransformaElementele(const std::vector<API_Elem_Head>& elemente, const API_EditPars& editare,
                               std::vector<API_Guid>* noi) {
    std::vector<API_Neig> inregistrari;
    inregistrari.reserve(elemente.size());
    for (const API_Elem_Head& antet : elemente) {
        API_Neig neig{};
        neig.guid = antet.guid;
        if (api::NeigDinAntet(&neig, &antet) != NoError) continue;
        inregistrari.push_back(neig);
    }
    const GSErrCode cod =
        api::EditeazaElementele(inregistrari.data(), static_cast<std::int32_t>(inregistrari.size()), &editare);
    // After a copying edit the host has put the copies' GUIDs into the records.
    if (cod == NoError && noi != nullptr && editare.withDelete == 0)
        for (const API_Neig& neig : inregistrari) noi->push_back(neig.guid);
    return cod;
}

std::string RezumaFelurileElementelor(const std::vector<API_Elem_Head>& elemente) {
    // The map adds up equal nouns wherever they stand in the list, so a wall, a door and another
    // wall give "2 pereți, 1 uși".
    std::map<std::string, int> numar;  // std::string orders by the bytes of the text
    for (const API_Elem_Head& antet : elemente) ++numar[NumesteFelulLaPlural(antet.typeID)];
    std::string rezumat;
    for (const auto& [substantiv, cate] : numar) {
        if (!rezumat.empty()) rezumat += ", ";
        rezumat += std::to_string(cate) + " " + substantiv;
    }
    return rezumat;
}

API_EditPars EditareaDin(API_EditCmdID fel, bool pe_loc, double x1, double y1, double x2, double y2) {
    API_EditPars editare{};
    editare.typeID = fel;
    // withDelete decides the fate of the originals: 1 edits them in place, 0 keeps them and makes
    // copies.
    editare.withDelete = pe_loc ? 1 : 0;
    editare.begC.x = x1, editare.begC.y = y1;
    editare.endC.x = x2, editare.endC.y = y2;
    return editare;
}

}  // namespace modelare
