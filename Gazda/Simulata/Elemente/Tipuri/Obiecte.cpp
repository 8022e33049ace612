// Objects and lamps: a library part placed at a point, turned, at a level, with its own sizes or its part's;
// the two are drawn alike.
#include "Simulata/Elemente/Tipuri/Ajutoare.hpp"
#include "Simulata/Elemente/Tipuri/CampuriFisier.hpp"

namespace simulata {

namespace tipuri {
namespace {

// Objects and lamps share this struct and the record's object part. It is placed by a single point
// and an angle, so it has no contour, and several of the functions below are deliberately empty.
struct Obiect : CuCampuri<CampuriObiect> {
    static constexpr FelContur kContur = FelContur::Fara;

    static void Umple(const Element& element, const Umplere& u, API_Element& e) {
        const CampuriObiect& c = element.tipizate.Ale<CampuriObiect>();
        // The element keeps its library part, not an index: the index is looked up for the model's
        // revision each time the record is filled.
        e.object.libInd = u.registre.IndexulPartii(u.model, u.revizie, element.obiect);
        e.object.pos = Coord(element.pozitie), e.object.angle = element.rotire;
        e.object.xRatio = c.a_citit(), e.object.yRatio = c.b_citit();
        e.object.owner = element.proprietar;
        e.object.level = element.cota;
    }

    static GSErrCode Aplica(const Aplicare& a, Element& tinta) {
        const API_ObjectType& o = a.e.object;
        const Marcate& marcat = a.marcat;
        // The part is taken before the parameters, which are then matched against it. When the
        // record does not mark a part, AplicaParametrii gets a null one and works on the
        // parameters the element already has.
        if (marcat(o.libInd))
            if (const GSErrCode cod = AplicaPiesa(a.model, o.libInd, tinta)) return cod;
        if (a.din_memo_parametri)
            if (const GSErrCode cod = AplicaParametrii(a.blocuri, a.memo->params,
                                                       marcat(o.libInd) ? a.model.biblioteca.Piesa(o.libInd) : nullptr,
                                                       tinta.tipizate.Comune().parametri))
                return cod;
        if (marcat(o.pos)) tinta.pozitie = PunctDin(o.pos);
        if (marcat(o.angle)) tinta.rotire = o.angle;
        if (marcat(o.level)) tinta.cota = o.level;
        if (marcat(o.owner)) {
            // A null owner is accepted and clears the link; any other must be an element of the
            // model, and not the object itself.
            if (!o.owner.IsNull() && (a.model.elemente.Gaseste(o.owner) == nullptr || o.owner == tinta.guid))
                return api::kIdGresit;
            tinta.proprietar = o.owner;
        }
        CampuriObiect& campuri = tinta.tipizate.Ale<CampuriObiect>();
        // A size left unmarked is not written, so it stays as the element had it.
        if (marcat(o.xRatio)) campuri.a_pune(o.xRatio);
        if (marcat(o.yRatio)) campuri.b_pune(o.yRatio);
        return NoError;
    }

    // Nothing is put in the memo for these kinds, whatever the mask asks.
    static void UmpleMemo(const Element&, const Model&, std::uint64_t, Blocuri&, API_ElementMemo&) {}

    static GSErrCode Verifica(const Model&, const Element&) { return NoError; }

    // In the plan: a circle of 30 cm radius about its place, whatever its size.
    static void DeseneazaInPlan(const DesenInPlan& desen, const Element& obiect) {
        if (desen.strat == StratPlan::Desen) desen.pictor.Cerc(obiect.pozitie, 0.3, desen.Culoarea(kCuloareDesen));
    }

    static void PuncteInPlan(const Element& obiect, std::vector<Punct>& puncte) { puncte.push_back(obiect.pozitie); }

    // Its outline when nothing else places it.
    static void Cutie(const Model& model, const Element& obiect, double, std::vector<Punct>& puncte, API_Box3D&) {
        // The points come from the element's own ends if it yields some. The test looks at the
        // whole list, so points already in it when the call is made also keep the corners out.
        CapeteleInCutie(obiect, puncte);
        if (!puncte.empty()) return;
        const std::vector<Punct> colturi = ColturileObiectului(model, obiect);
        puncte.insert(puncte.end(), colturi.begin(), colturi.end());
    }

    // Objects are not measured: the quantities stay as they were handed in, and Straturi
    // accordingly reports no layers.
    static void Cantitati(const Masurare&, const Element&, const API_QuantitiesMask&, API_ElementQuantity&) {}

    static std::optional<VolumSiArie> Straturi(const Element&, const API_ElementQuantity&) { return std::nullopt; }

    static constexpr bool kDesen = false;

    // It stands at its point and turns with the edit.
    static void Editeaza(const Editare& editare, Element& obiect) {
        obiect.pozitie = editare.Aplica(obiect.pozitie);
        // The angle goes through Directia instead of having the edit's angle added, because a
        // mirroring changes a direction too.
        obiect.rotire = editare.Directia(obiect.rotire);
        EditeazaConturulSiBaza(editare, obiect);
    }

    // Draws nothing, so an object shows only as its circle in the plan.
    static void DeseneazaIn3D(const DesenIn3D&, const Element&) {}
};

}  // namespace
}  // namespace tipuri

constinit const DescriptorTip kTipObiect = DescriptorDin<tipuri::Obiect>();
constinit const DescriptorTip kTipLampa = DescriptorDin<tipuri::Obiect>();

}  // namespace simulata
