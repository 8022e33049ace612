// Fills and polylines: an outline in the fill's record; a fill shows its pattern, a polyline is open unless
// it says it is closed.
#include "Simulata/Elemente/Tipuri/Ajutoare.hpp"

namespace simulata {

namespace tipuri {
namespace {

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

    // In the plan: its outline, without its pattern.
    static void DeseneazaInPlan(const DesenInPlan& desen, const Element& hasura) {
        if (desen.strat == StratPlan::Desen)
            desen.pictor.Poligon(hasura.contur, std::nullopt, desen.Culoarea(kCuloareDesen));
    }

    static void PuncteInPlan(const Element&, std::vector<Punct>&) {}

    static void Cutie(const Model&, const Element& hasura, double, std::vector<Punct>& puncte, API_Box3D&) {
        CapeteleInCutie(hasura, puncte);
    }

    static void Cantitati(const Element&, const API_QuantitiesMask&, API_ElementQuantity&) {}

    static std::optional<VolumSiArie> Straturi(const Element&, const API_ElementQuantity&) { return std::nullopt; }

    static constexpr bool kDesen = true;

    static void Editeaza(const Editare& editare, Element& hasura) { EditeazaConturulSiBaza(editare, hasura); }

    static void DeseneazaIn3D(const DesenIn3D&, const Element&) {}
};

// No tool of this host makes a polyline: it is read as the file gives it.
struct Polilinie : Nemapat, CuCampuri<CampuriPolilinie> {
    using CuCampuri<CampuriPolilinie>::CitesteCamp;
    using CuCampuri<CampuriPolilinie>::AreCampuri;
    using CuCampuri<CampuriPolilinie>::ScrieCampuri;

    static constexpr FelContur kContur = FelContur::DupaCampInchisa;

    static constexpr auto Umple = UmpleHasura;

    // In the plan: its outline closed, as a fill's, even when it is open.
    static constexpr auto DeseneazaInPlan = Hasura::DeseneazaInPlan;

    static constexpr bool kDesen = true;
};

}  // namespace
}  // namespace tipuri

constinit const DescriptorTip kTipHasura = DescriptorDin<tipuri::Hasura>();
constinit const DescriptorTip kTipPolilinie = DescriptorDin<tipuri::Polilinie>();

}  // namespace simulata
