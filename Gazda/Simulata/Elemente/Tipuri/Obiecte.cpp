// Objects and lamps: a library part placed at a point, turned, at a level, with its own sizes or its part's.
#include "Simulata/Elemente/Tipuri/Ajutoare.hpp"

namespace simulata {

namespace {

using namespace tipuri;

struct Obiect : CampuriInSac {
    static constexpr FelContur kContur = FelContur::Fara;

    static void Umple(const Element& element, const CampuriCitite& c, const Umplere& u, API_Element& e) {
        e.object.libInd = u.registre.IndexulPartii(u.model, u.revizie, element.obiect);
        e.object.pos = Coord(element.pozitie), e.object.angle = element.rotire;
        e.object.xRatio = c.Numar("a_m", 0.0), e.object.yRatio = c.Numar("b_m", 0.0);
        e.object.owner = element.proprietar;
        e.object.level = element.cota;
    }

    static GSErrCode Aplica(const Aplicare& a, Element& tinta) {
        const API_ObjectType& o = a.e.object;
        const Marcate& marcat = a.marcat;
        if (marcat(o.libInd))
            if (const GSErrCode cod = AplicaPiesa(a.model, o.libInd, tinta)) return cod;
        if (a.din_memo_parametri)
            if (const GSErrCode cod = AplicaParametrii(a.blocuri, a.memo->params, tinta)) return cod;
        if (marcat(o.pos)) tinta.pozitie = PunctDin(o.pos);
        if (marcat(o.angle)) tinta.rotire = o.angle;
        if (marcat(o.level)) tinta.cota = o.level;
        if (marcat(o.owner)) {
            if (!o.owner.IsNull() && (a.model.elemente.Gaseste(o.owner) == nullptr || o.owner == tinta.guid))
                return api::kIdGresit;
            tinta.proprietar = o.owner;
        }
        CampuriScrise campuri(tinta.campuri);
        if (marcat(o.xRatio)) campuri.Numar("a_m", o.xRatio, 0.0);
        if (marcat(o.yRatio)) campuri.Numar("b_m", o.yRatio, 0.0);
        return NoError;
    }

    static void UmpleMemo(const Element&, const CampuriCitite&, std::uint64_t, Blocuri&, API_ElementMemo&) {}

    static GSErrCode Verifica(const Model&, const Element&) { return NoError; }
};

}  // namespace

constinit const DescriptorTip kTipObiect = DescriptorDin<Obiect>();
constinit const DescriptorTip kTipLampa = DescriptorDin<Obiect>();

}  // namespace simulata
