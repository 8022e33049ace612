/*
 * Turns ready points into host dimensions: a static chain along a direction, or a level mark at
 * one place. FaCotaDeNivel gives back the raw host code, while the two text-returning functions
 * pass it through ExplicaRefuzul. A caller's GUID is written only once its element exists.
 */
#include "modelare/cote/PuneCote.hpp"

#include <utility>

#include "Api/ApelModificari.hpp"
#include "model/ExplicaRefuzul.hpp"
#include "modelare/cote/CotaLiniara.hpp"
#include "modelare/cote/ParametriLant.hpp"

namespace modelare {

std::string PuneLantDeCote(std::vector<API_Coord>& puncte, const API_Coord& referinta, const API_Coord& directie,
                           short etaj, API_Guid* guid) {
    std::vector<API_Coord> lant = std::move(puncte);
    // From here `puncte` is empty on every return, refusals included, so a caller that still needs
    // the points copies them first.
    puncte.clear();
    SorteazaSiContopeste(lant, referinta, directie);
    // Counted after the merge, since points that fall together leave fewer than were given.
    if (lant.size() < 2) return "un singur punct pe direcția cotei";
    CotaLiniara cota;
    if (const GSErrCode cod = cota.Incepe(); cod != NoError) return ExplicaRefuzul(cod);
    if (!cota.Pregateste(etaj, true, referinta, directie, lant.size())) return "memorie plină";
    for (std::size_t i = 0; i < lant.size(); ++i) cota.PunctStatic(i, lant[i]);
    API_Guid nou;
    if (const GSErrCode cod = cota.Creeaza(nou); cod != NoError) return ExplicaRefuzul(cod);
    if (guid != nullptr) *guid = nou;
    return {};
}

GSErrCode FaCotaDeNivel(const API_Coord& punct, short etaj, API_Guid& guid) {
    API_Element cota;
    cota.header.typeID = API_LevelDimensionID;
    // The tool's settings come first; loaded later, they would overwrite the story and the
    // position.
    if (const GSErrCode cod = api::ElementImplicit(&cota, nullptr); cod != NoError) return cod;
    cota.header.floorInd = etaj;
    cota.levelDimension.loc = punct;
    if (const GSErrCode cod = api::CreeazaElementul(&cota, nullptr); cod != NoError) return cod;
    guid = cota.header.guid;
    return NoError;
}

std::string PuneCotaDeNivel(const API_Coord& punct, short etaj, API_Guid* guid) {
    API_Guid nou;
    if (const GSErrCode cod = FaCotaDeNivel(punct, etaj, nou); cod != NoError) return ExplicaRefuzul(cod);
    if (guid != nullptr) *guid = nou;
    return {};
}

}  // namespace modelare
