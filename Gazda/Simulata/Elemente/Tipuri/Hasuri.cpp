// Fills and polylines: an outline in the fill's record; a fill shows its pattern, a polyline is open unless
// it says it is closed.
#include "Simulata/Elemente/Tipuri/Ajutoare.hpp"

namespace simulata {

namespace {

using namespace tipuri;

void UmpleHasura(const Element& element, const Umplere&, API_Element& e) {
    e.hatch.poly = PoligonulElementului(element);
    e.hatch.fillInd = element.tipizate.Ale<CampuriHasura>().hasura_citit();
}

struct Hasura : CuCampuri<CampuriHasura> {
    static constexpr FelContur kContur = FelContur::Inchis;

    static constexpr auto Umple = UmpleHasura;

    // The pattern must be one of the project's fills.
    static GSErrCode Aplica(const Aplicare& a, Element& tinta) {
        const std::int32_t index = a.e.hatch.fillInd;
        if (!a.marcat(a.e.hatch.fillInd)) return NoError;
        if (index != 0)
            if (const GSErrCode cod = AtributulExista(a.model, TipAtribut::Hasura, index)) return cod;
        tinta.tipizate.Ale<CampuriHasura>().hasura_pune(index);
        return NoError;
    }

    static void UmpleMemo(const Element&, std::uint64_t, Blocuri&, API_ElementMemo&) {}

    static GSErrCode Verifica(const Model&, const Element&) { return NoError; }
};

// No tool of this host makes a polyline: it is read as the file gives it.
struct Polilinie : Nemapat, CuCampuri<CampuriPolilinie> {
    using CuCampuri<CampuriPolilinie>::CitesteCamp;
    using CuCampuri<CampuriPolilinie>::AreCampuri;
    using CuCampuri<CampuriPolilinie>::ScrieCampuri;

    static constexpr FelContur kContur = FelContur::DupaCampInchisa;

    static constexpr auto Umple = UmpleHasura;
};

}  // namespace

constinit const DescriptorTip kTipHasura = DescriptorDin<Hasura>();
constinit const DescriptorTip kTipPolilinie = DescriptorDin<Polilinie>();

}  // namespace simulata
