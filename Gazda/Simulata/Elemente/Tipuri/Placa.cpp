// Slabs: an outline with holes, a thickness and the level of their top; their sides' surface and their own
// cover fill; their vertex IDs and each edge's trim and side surface (LaturilePlacii.hpp).
#include "Simulata/Elemente/Tipuri/Ajutoare.hpp"
#include "Simulata/Elemente/Tipuri/LaturilePlacii.hpp"

namespace simulata {

namespace tipuri {
namespace {

// Carries a slab between the host's record and the model's element: Umple and UmpleMemo write the
// record and memo out, Aplica takes the marked values back in, and Verifica judges the result.
// Plan, 3D, box and quantities are all read from that same element, whose contur, goluri, grosime
// and cota they share. DescriptorDin gathers these static functions into the descriptor at the end
// of the file.
struct Placa : CuCampuri<CampuriPlaca> {
    static constexpr FelContur kContur = FelContur::Inchis;

    static void Umple(const Element& element, const Umplere&, API_Element& e) {
        const CampuriPlaca& c = element.tipizate.Ale<CampuriPlaca>();
        e.slab.thickness = element.grosime, e.slab.level = element.cota;
        e.slab.modelElemStructureType = StructuraGazdei(element.structura);
        // Both indices are written whatever the structure type is.
        e.slab.buildingMaterial = element.material, e.slab.composite = element.compozit;
        e.slab.poly = PoligonulElementului(element);
        e.slab.useFloorFill = c.hasura_acoperire_proprie_citit();
        e.slab.floorFillInd = c.hasura_acoperire_citit();
        e.slab.sideMat = c.material_lateral_citit();
    }

    // Values go into tinta one after the other, and the first error returns at once, leaving those
    // before it already written. The thickness is stored unchecked here; its range is Verifica's
    // to judge.
    static GSErrCode Aplica(const Aplicare& a, Element& tinta) {
        const API_SlabType& s = a.e.slab;
        const Marcate& marcat = a.marcat;
        if (marcat(s.thickness)) tinta.grosime = s.thickness;
        if (marcat(s.level)) tinta.cota = s.level;
        if (const GSErrCode cod = a.IaStructura(s.modelElemStructureType, s.buildingMaterial, s.composite, tinta))
            return cod;
        if (const GSErrCode cod = a.IaConturul(s.poly, true, tinta)) return cod;
        if (marcat(s.sideMat)) {
            // Index 0 skips the lookup and is stored as it is; another index must name an existing
            // surface or the change is refused.
            if (s.sideMat != 0)
                if (const GSErrCode cod = AtributulExista(a.model, TipAtribut::Material, s.sideMat)) return cod;
            tinta.tipizate.Ale<CampuriPlaca>().material_lateral_pune(s.sideMat);
        }
        // Runs after IaConturul, so it works on tinta with the outline step already done.
        if (const GSErrCode cod = AplicaLaturilePlacii(a, a.din_memo_poligon, tinta)) return cod;
        if (marcat(s.floorFillInd)) {
            if (s.floorFillInd != 0)
                if (const GSErrCode cod = AtributulExista(a.model, TipAtribut::Hasura, s.floorFillInd)) return cod;
            // The index is kept independently of useFloorFill, so either can be changed without
            // the other.
            tinta.tipizate.Ale<CampuriPlaca>().hasura_acoperire_pune(s.floorFillInd);
        }
        if (marcat(s.useFloorFill)) tinta.tipizate.Ale<CampuriPlaca>().hasura_acoperire_proprie_pune(s.useFloorFill);
        return NoError;
    }

    static void UmpleMemo(const Element& placa, const Model&, std::uint64_t masca, Blocuri& blocuri,
                          API_ElementMemo& memo) {
        UmpleLaturilePlacii(placa, masca, blocuri, memo);
    }

    static GSErrCode Verifica(const Model&, const Element& tinta) {
        // A NaN thickness fails the comparison too, so it is refused along with zero and negative
        // ones.
        return tinta.grosime > 0.0 ? NoError : api::kParametriGresiti;
    }

    // In the plan: its outline filled around its holes, every edge grey.
    static void DeseneazaInPlan(const DesenInPlan& desen, const Element& placa) {
        // A highlight replaces the fill only; the edges keep their grey.
        if (desen.strat == StratPlan::Placi)
            desen.pictor.Poligon(placa.contur, placa.goluri, desen.Culoarea({0.90, 0.90, 0.88}),
                                 Culoare{0.55, 0.55, 0.55}, false);
    }

    static void PuncteInPlan(const Element&, std::vector<Punct>&) {}

    // Its body hangs below its top, the level it is set at.
    static void Cutie(const Model&, const Element& placa, double baza, std::vector<Punct>& puncte, API_Box3D& cutie) {
        CapeteleInCutie(placa, puncte);
        // With baza 3.0 and a thickness of 0.3 the box runs from 2.7 to 3.0.
        cutie.zMin = baza - placa.grosime;
        cutie.zMax = baza;
    }

    static void Cantitati(const Masurare&, const Element& placa, const API_QuantitiesMask& masca,
                          API_ElementQuantity& q) {
        CantitatilePlacii(placa, masca, q.slab, 1.0);
    }

    // Measures nothing itself: q.slab must already hold what Cantitati put there.
    static std::optional<VolumSiArie> Straturi(const Element&, const API_ElementQuantity& q) {
        return VolumSiArie{q.slab.volume, q.slab.topSurface};
    }

    static constexpr bool kDesen = false;

    static void Editeaza(const Editare& editare, Element& placa) { EditeazaConturulSiBaza(editare, placa); }

    // In 3D: its top.
    static void DeseneazaIn3D(const DesenIn3D& desen, const Element& placa) {
        // Fewer than three corners enclose no face.
        if (placa.contur.size() < 3) return;
        std::vector<std::array<double, 3>> colturi;
        // A story at 3.0 with cota -0.1 puts every corner at 2.9.
        for (const Punct& p : placa.contur) colturi.push_back({p.x, p.y, desen.nivel + placa.cota});
        desen.pictor.Fata(colturi, desen.Culoarea({0.7, 0.7, 0.7}));
    }
};

}  // namespace
}  // namespace tipuri

// With constinit the build fails if the descriptor would need initialising at run time, so other
// static objects can read it at start-up.
constinit const DescriptorTip kTipPlaca = DescriptorDin<tipuri::Placa>();

}  // namespace simulata
