// Zones: an outline with holes, a name, a number and a category.
#include "Simulata/Elemente/Tipuri/Ajutoare.hpp"

namespace simulata {

namespace {

using namespace tipuri;

struct Zona : FaraCampuri {
    static constexpr FelContur kContur = FelContur::Inchis;

    static void Umple(const Element& element, const Umplere&, API_Element& e) {
        CopiazaText(e.zone.roomName, element.nume.Unitati());
        CopiazaText(e.zone.roomNoStr, element.numar.Unitati());
        e.zone.catInd = element.categorie;
        e.zone.poly = PoligonulElementului(element);
    }

    static GSErrCode Aplica(const Aplicare& a, Element& tinta) {
        const API_ZoneType& z = a.e.zone;
        if (a.marcat(z.roomName)) tinta.nume = GS::UniString(z.roomName);
        if (a.marcat(z.roomNoStr)) tinta.numar = GS::UniString(z.roomNoStr);
        if (a.marcat(z.catInd)) {
            if (const GSErrCode cod = AtributulExista(a.model, TipAtribut::CategorieZona, z.catInd)) return cod;
            tinta.categorie = z.catInd;
        }
        return a.IaConturul(z.poly, true, tinta);
    }

    static void UmpleMemo(const Element&, std::uint64_t, Blocuri&, API_ElementMemo&) {}

    static GSErrCode Verifica(const Model&, const Element&) { return NoError; }
};

}  // namespace

constinit const DescriptorTip kTipZona = DescriptorDin<Zona>();

}  // namespace simulata
