// Slabs: an outline with holes, a thickness and the level of their top; their sides' surface and their own
// cover fill.
#include "Simulata/Elemente/Tipuri/Ajutoare.hpp"

namespace simulata {

namespace {

using namespace tipuri;

struct Placa : CuCampuri<CampuriPlaca> {
    static constexpr FelContur kContur = FelContur::Inchis;

    static void Umple(const Element& element, const Umplere&, API_Element& e) {
        const CampuriPlaca& c = element.tipizate.Ale<CampuriPlaca>();
        e.slab.thickness = element.grosime, e.slab.level = element.cota;
        e.slab.modelElemStructureType = StructuraGazdei(element.structura);
        e.slab.buildingMaterial = element.material, e.slab.composite = element.compozit;
        e.slab.poly = PoligonulElementului(element);
        e.slab.useFloorFill = c.hasura_acoperire_proprie_citit();
        e.slab.floorFillInd = c.hasura_acoperire_citit();
        e.slab.sideMat = c.material_lateral_citit();
    }

    static GSErrCode Aplica(const Aplicare& a, Element& tinta) {
        const API_SlabType& s = a.e.slab;
        const Marcate& marcat = a.marcat;
        if (marcat(s.thickness)) tinta.grosime = s.thickness;
        if (marcat(s.level)) tinta.cota = s.level;
        if (const GSErrCode cod = a.IaStructura(s.modelElemStructureType, s.buildingMaterial, s.composite, tinta))
            return cod;
        if (const GSErrCode cod = a.IaConturul(s.poly, true, tinta)) return cod;
        if (marcat(s.sideMat)) {
            if (s.sideMat != 0)
                if (const GSErrCode cod = AtributulExista(a.model, TipAtribut::Material, s.sideMat)) return cod;
            tinta.tipizate.Ale<CampuriPlaca>().material_lateral_pune(s.sideMat);
        }
        if (marcat(s.floorFillInd)) {
            if (s.floorFillInd != 0)
                if (const GSErrCode cod = AtributulExista(a.model, TipAtribut::Hasura, s.floorFillInd)) return cod;
            tinta.tipizate.Ale<CampuriPlaca>().hasura_acoperire_pune(s.floorFillInd);
        }
        if (marcat(s.useFloorFill)) tinta.tipizate.Ale<CampuriPlaca>().hasura_acoperire_proprie_pune(s.useFloorFill);
        return NoError;
    }

    static void UmpleMemo(const Element&, std::uint64_t, Blocuri&, API_ElementMemo&) {}

    static GSErrCode Verifica(const Model&, const Element& tinta) {
        return tinta.grosime > 0.0 ? NoError : api::kParametriGresiti;
    }
};

}  // namespace

constinit const DescriptorTip kTipPlaca = DescriptorDin<Placa>();

}  // namespace simulata
