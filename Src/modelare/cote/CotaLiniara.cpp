/*
 * Builds one linear dimension in an element and its memo, then hands both to the host. Incepe must
 * come first, because it loads the defaults that the points later copy; Pregateste sets the line
 * and allocates the point list; each index is then filled by PunctStatic or PunctPePerete, and
 * Creeaza closes the sequence.
 */
#include "modelare/cote/CotaLiniara.hpp"

#include "Api/ApelElementeDetalii.hpp"
#include "Api/ApelModificari.hpp"

namespace modelare {

API_Coord PiciorulPeLinie(const API_Coord& p, const API_Coord& referinta, const API_Coord& directie) {
    // The signed distance along the line, right only for a unit vector. For p (3; 5), reference
    // (0; 2) and direction (1; 0), t is 3 and the foot is (3; 2).
    const double t = (p.x - referinta.x) * directie.x + (p.y - referinta.y) * directie.y;
    return {referinta.x + directie.x * t, referinta.y + directie.y * t};
}

GSErrCode CotaLiniara::Incepe() {
    element_ = API_Element{};
    element_.header.typeID = API_DimensionID;
    return api::ElementImplicit(&element_, &memo_.memo);
}

bool CotaLiniara::Pregateste(short etaj, bool statica, const API_Coord& referinta, const API_Coord& directie,
                             std::size_t puncte) {
    API_DimensionType& cota = element_.dimension;
    element_.header.floorInd = etaj;
    cota.defStaticDim = statica;
    cota.refC = referinta;
    cota.direction = directie;
    cota.nDimElem = static_cast<std::int32_t>(puncte);
    ElibereazaBlocul(memo_.memo.dimElems);
    memo_.memo.dimElems = AlocaBlocul<API_DimElem>(puncte);
    return memo_.memo.dimElems != nullptr;
}

API_DimElem& CotaLiniara::Punctul(std::size_t i) {
    // dimElems is a handle, hence the dereference before indexing; `i` must stay below the count
    // given to Pregateste.
    API_DimElem& punct = reinterpret_cast<API_DimElem*>(*memo_.memo.dimElems)[i];
    punct.note = element_.dimension.defNote;
    punct.witnessForm = element_.dimension.defWitnessForm;
    punct.witnessVal = element_.dimension.defWitnessVal;
    return punct;
}

void CotaLiniara::PunctStatic(std::size_t i, const API_Coord& p) {
    API_DimElem& punct = Punctul(i);
    punct.base.loc = p;
    punct.fixedPos = true;
    punct.pos = PiciorulPeLinie(p, element_.dimension.refC, element_.dimension.direction);
}

void CotaLiniara::PunctPePerete(std::size_t i, const API_Guid& perete, std::int32_t nod, bool linie) {
    API_DimElem& punct = Punctul(i);
    punct.base.typeID = API_WallID;
    punct.base.guid = perete;
    punct.base.line = linie;
    punct.base.special = false;
    punct.base.inIndex = nod;
}

GSErrCode CotaLiniara::Creeaza(API_Guid& guid) {
    const GSErrCode cod = api::CreeazaElementul(&element_, &memo_.memo);
    api::ElibereazaMemo(&memo_.memo);
    // Clears the pointers just released, so that nothing can reach or release them again through
    // the memo.
    memo_.memo = API_ElementMemo{};
    if (cod == NoError) guid = element_.header.guid;
    return cod;
}

}  // namespace modelare
