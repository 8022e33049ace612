/*
 * Answers whether a database takes an element of a given kind, and which kind of window a database
 * id belongs to. The two functions chain: FelulBazei turns the id into a window type, which
 * BazaPrimesteTipul can then judge. An id found nowhere becomes APIWind_None, which falls to the
 * default case and takes nothing.
 */
#include "Simulata/Documentatie/TipuriPeBaze.hpp"

namespace simulata {

namespace {

// Drafting: what is drawn on paper and belongs to no building element's model.
bool EsteDesen2D(TipElement tip) {
    switch (tip) {
        case TipElement::Text:
        case TipElement::Eticheta:
        case TipElement::Hasura:
        case TipElement::Linie:
        case TipElement::Polilinie:
        case TipElement::Arc:
        case TipElement::Cerc:
        case TipElement::Imagine: return true;
        default: return false;
    }
}

}  // namespace

bool BazaPrimesteTipul(API_WindowTypeID baza, TipElement tip) {
    switch (baza) {
        case APIWind_FloorPlanID: return tip != TipElement::Desen;
        case APIWind_LayoutID:
        case APIWind_MasterLayoutID: return EsteDesen2D(tip) || tip == TipElement::Desen;
        case APIWind_WorksheetID:
        case APIWind_DetailID: return EsteDesen2D(tip) || tip == TipElement::Cota;
        case APIWind_SectionID:
        case APIWind_ElevationID:
        case APIWind_InteriorElevationID:
            return EsteDesen2D(tip) || tip == TipElement::Cota || tip == TipElement::CotaNivel;
        default: return false;
    }
}

API_WindowTypeID FelulBazei(const Model& model, IdBaza baza) {
    // The plan is answered before the search, so it needs no entry among the documentation
    // databases.
    if (baza == IdBaza::Plan) return APIWind_FloorPlanID;
    const BazaDocumentatie* gasita = CautaBazaDupaNumar(model.documentatie, static_cast<int>(baza));
    return gasita != nullptr ? gasita->tip : APIWind_None;
}

}  // namespace simulata
