// Dimensions, read as the file gives them: a chain of points, each with its measured value and the user's text.
#include <cmath>
#include <cstdio>
#include <string>

#include "Simulata/Elemente/Tipuri/Ajutoare.hpp"

namespace simulata {

namespace tipuri {
namespace {

struct Cota : Nemapat, CuCampuri<CampuriCota> {
    using CuCampuri<CampuriCota>::CitesteCamp;
    using CuCampuri<CampuriCota>::AreCampuri;
    using CuCampuri<CampuriCota>::ScrieCampuri;

    static void Umple(const Element& element, const Umplere&, API_Element& e) {
        const auto& puncte = element.tipizate.Ale<CampuriCota>().puncte;
        e.dimension.nDimElem = puncte ? static_cast<std::int32_t>(puncte->size()) : 0;
    }

    static void UmpleMemo(const Element& element, std::uint64_t masca, Blocuri& blocuri, API_ElementMemo& memo) {
        if ((masca & api::kMemoPuncteCota) == 0) return;
        std::vector<API_DimElem> puncte;
        for (const PunctCota& punct : element.tipizate.Ale<CampuriCota>().puncte_citit()) {
            API_DimElem cota;
            if (punct.punct) cota.pos = Coord(*punct.punct);
            // The value measured up to this point: the distance from the one before, unless the file sets it.
            const double implicit = puncte.empty() ? 0.0 : std::hypot(cota.pos.x - puncte.back().pos.x,
                                                                      cota.pos.y - puncte.back().pos.y);
            cota.dimVal = punct.valoare.value_or(implicit);
            const std::string text = punct.text_citit();
            if (!text.empty()) {
                cota.contentType = 1;
                CopiazaText(cota.content, GS::UniString::DinUtf8(text).Unitati());
            }
            puncte.push_back(cota);
        }
        memo.dimElems = BlocCu(blocuri, puncte);
    }

    // In the plan: the line between its ends, measured to the centimetre.
    static void DeseneazaInPlan(const DesenInPlan& desen, const Element& cota) {
        if (desen.strat != StratPlan::Desen) return;
        char text[32];
        std::snprintf(text, sizeof text, "%.2f",
                      std::hypot(cota.capat.x - cota.inceput.x, cota.capat.y - cota.inceput.y));
        desen.pictor.LinieCotata(cota.inceput, cota.capat, text, desen.Culoarea(kCuloareDesen));
    }

    static void PuncteInPlan(const Element& cota, std::vector<Punct>& puncte) {
        puncte.push_back(cota.inceput);
        puncte.push_back(cota.capat);
    }

    static constexpr bool kDesen = true;

    static void Editeaza(const Editare& editare, Element& cota) {
        EditeazaConturulSiBaza(editare, cota);
        if (auto& puncte = cota.tipizate.Ale<CampuriCota>().puncte)
            for (PunctCota& punct : *puncte)
                if (punct.punct) punct.punct = editare.Aplica(*punct.punct);
    }
};

}  // namespace
}  // namespace tipuri

constinit const DescriptorTip kTipCota = DescriptorDin<tipuri::Cota>();

}  // namespace simulata
