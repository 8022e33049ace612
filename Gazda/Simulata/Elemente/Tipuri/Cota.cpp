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

    // The points it is drawn through: its chain's placed points when it has two of them, else its two ends.
    static std::vector<Punct> Lantul(const Element& cota) {
        std::vector<Punct> lant;
        for (const PunctCota& punct : cota.tipizate.Ale<CampuriCota>().puncte_citit())
            if (punct.punct) lant.push_back(*punct.punct);
        if (lant.size() < 2) lant = {cota.inceput, cota.capat};
        return lant;
    }

    static std::string Metri(double valoare) {
        char text[32];
        std::snprintf(text, sizeof text, "%.2f", valoare);
        return text;
    }

    // In the plan: a measured line from each point of its chain to the next, with a tick at every point. A
    // segment's text is its end point's: the user's text, else its value, else the length measured to the
    // centimetre.
    static void DeseneazaInPlan(const DesenInPlan& desen, const Element& cota) {
        if (desen.strat != StratPlan::Desen) return;
        const Culoare culoare = desen.Culoarea(kCuloareDesen);
        const std::vector<PunctCota> puncte = cota.tipizate.Ale<CampuriCota>().puncte_citit();
        std::vector<const PunctCota*> lant;
        for (const PunctCota& punct : puncte)
            if (punct.punct) lant.push_back(&punct);
        if (lant.size() < 2) {
            desen.pictor.LinieCotata(cota.inceput, cota.capat, Metri(Distanta(cota.inceput, cota.capat)), culoare);
            return;
        }
        for (std::size_t i = 1; i < lant.size(); ++i) {
            const Punct& a = *lant[i - 1]->punct;
            const Punct& b = *lant[i]->punct;
            std::string text = lant[i]->text_citit();
            if (text.empty()) text = Metri(lant[i]->valoare.value_or(Distanta(a, b)));
            desen.pictor.LinieCotata(a, b, text, culoare);
        }
    }

    static void PuncteInPlan(const Element& cota, std::vector<Punct>& puncte) {
        const std::vector<Punct> lant = Lantul(cota);
        puncte.insert(puncte.end(), lant.begin(), lant.end());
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
