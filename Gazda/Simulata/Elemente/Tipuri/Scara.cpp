// Stairs: a straight flight of a width and a height, its risers and treads, its walking line; one made along a
// baseline lies beside it or about it.
#include <cmath>

#include "Simulata/Elemente/Tipuri/Ajutoare.hpp"
#include "Simulata/Elemente/Tipuri/CampuriFisier.hpp"

namespace simulata {

namespace tipuri {
namespace {

// A line of the stair in a memo block: coordinates from 1; nothing for none.
void Linia(const Puncte& puncte, Blocuri& blocuri, std::int32_t& numar, GSHandle& bloc) {
    if (puncte.empty()) return;
    std::vector<API_Coord> coords{API_Coord{}};
    for (const Punct& p : puncte) coords.push_back(Coord(p));
    numar = static_cast<std::int32_t>(puncte.size());
    bloc = BlocCu(blocuri, coords);
}

struct Scara : CuCampuri<CampuriScara> {
    static constexpr FelContur kContur = FelContur::Inchis;

    static void Umple(const Element& element, const Umplere&, API_Element& e) {
        const CampuriScara& c = element.tipizate.Ale<CampuriScara>();
        e.stair.riserHeight = c.inaltime_treapta_citit();
        e.stair.treadDepth = c.latime_treapta_citit();
        e.stair.stepNum = c.trepte_citit(), e.stair.treadNum = c.calcaturi_citit();
        e.stair.flightWidth = element.latime, e.stair.totalHeight = element.inaltime;
        e.stair.baseLinePosition = static_cast<short>(c.pozitie_linie_baza_citit());
    }

    static GSErrCode Aplica(const Aplicare& a, Element& tinta) {
        if (const GSErrCode cod = AplicaZbor(a, tinta)) return cod;
        return AplicaLiniaDeBaza(a, tinta);
    }

    static void UmpleMemo(const Element& element, std::uint64_t masca, Blocuri& blocuri,
                          API_ElementMemo& memo) {
        if ((masca & api::kMemoPoligon) == 0) return;
        const CampuriScara& c = element.tipizate.Ale<CampuriScara>();
        Linia(c.linia_pasului_citit(), blocuri, memo.walkingLineCount, memo.walkingLine);
        Linia(c.linia_alta_citit(), blocuri, memo.otherLineCount, memo.otherLine);
        if (const Puncte linia = c.linia_baza_citit(); !linia.empty()) {
            std::vector<API_Coord> coords{API_Coord{}};
            for (const Punct& p : linia) coords.push_back(Coord(p));
            memo.stairBaseLine = {static_cast<std::int32_t>(linia.size()), 0, 0};
            memo.stairBaseLineCoords = BlocCu(blocuri, coords);
        }
    }

    static GSErrCode Verifica(const Model&, const Element&) { return NoError; }

    // In the plan: its outline.
    static void DeseneazaInPlan(const DesenInPlan& desen, const Element& scara) {
        if (desen.strat == StratPlan::Desen)
            desen.pictor.Poligon(scara.contur, std::nullopt, desen.Culoarea(kCuloareDesen));
    }

    static void PuncteInPlan(const Element&, std::vector<Punct>&) {}

    static void Cutie(const Model&, const Element& scara, double, std::vector<Punct>& puncte, API_Box3D&) {
        CapeteleInCutie(scara, puncte);
    }

    static void Cantitati(const Element&, const API_QuantitiesMask&, API_ElementQuantity&) {}

    static std::optional<VolumSiArie> Straturi(const Element&, const API_ElementQuantity&) { return std::nullopt; }

    static constexpr bool kDesen = false;

    // Its lines go with its outline.
    static void Editeaza(const Editare& editare, Element& scara) {
        EditeazaConturulSiBaza(editare, scara);
        CampuriScara& campuri = scara.tipizate.Ale<CampuriScara>();
        for (std::optional<Puncte>* linia : {&campuri.linia_baza, &campuri.linia_pasului, &campuri.linia_alta})
            EditeazaPuncte(editare, *linia);
    }

    static void DeseneazaIn3D(const DesenIn3D&, const Element&) {}

private:
    // The flight: its sizes, and the memo's outline taken as its walking line.
    static GSErrCode AplicaZbor(const Aplicare& a, Element& tinta) {
        const API_StairType& s = a.e.stair;
        const Marcate& marcat = a.marcat;
        if (marcat(s.flightWidth)) tinta.latime = s.flightWidth;
        if (marcat(s.totalHeight)) tinta.inaltime = s.totalHeight;
        CampuriScara& campuri = tinta.tipizate.Ale<CampuriScara>();
        if (marcat(s.riserHeight)) campuri.inaltime_treapta_pune(s.riserHeight);
        if (marcat(s.treadDepth)) campuri.latime_treapta_pune(s.treadDepth);
        if (marcat(s.stepNum)) campuri.trepte_pune(s.stepNum);
        if (marcat(s.treadNum)) campuri.calcaturi_pune(s.treadNum);
        // The baseline in the memo (coordinates from 1) runs on the middle of the flight: it is the walking
        // line, and a straight flight's outline lies half its width on each side.
        if (!a.din_memo_poligon) return NoError;
        const std::size_t numar = NumarInBloc<API_Coord>(a.blocuri, a.memo->coords);
        if (numar < 3) return api::kPoligonGresit;
        const auto* coords = reinterpret_cast<const API_Coord*>(*a.memo->coords);
        std::vector<Punct> linia;
        for (std::size_t i = 1; i < numar; ++i) linia.push_back(PunctDin(coords[i]));
        const Punct inceput = linia.front(), capat = linia.back();
        const double lungime = std::hypot(capat.x - inceput.x, capat.y - inceput.y);
        if (lungime < 1e-6) return api::kPoligonGresit;
        const double px = -(capat.y - inceput.y) / lungime * tinta.latime / 2.0;
        const double py = (capat.x - inceput.x) / lungime * tinta.latime / 2.0;
        tinta.contur = {{inceput.x - px, inceput.y - py}, {capat.x - px, capat.y - py}, {capat.x + px, capat.y + py},
                        {inceput.x + px, inceput.y + py}};
        tinta.goluri.clear();
        campuri.linia_pasului_pune(linia);
        return NoError;
    }

    // A stair made along a baseline: a straight flight lies beside it (position 0: to its right, 1: to its left)
    // or half its width on each side (2, the axis); the walking line runs on the middle of the flight.
    static GSErrCode AplicaLiniaDeBaza(const Aplicare& a, Element& tinta) {
        const API_StairType& s = a.e.stair;
        CampuriScara& campuri = tinta.tipizate.Ale<CampuriScara>();
        const int pozitie = campuri.pozitie_linie_baza_citit();
        if (a.marcat(s.baseLinePosition)) {
            if (s.baseLinePosition < 0 || s.baseLinePosition > 2) return api::kParametriGresiti;
            campuri.pozitie_linie_baza_pune(s.baseLinePosition);
        }
        const API_ElementMemo* memo = a.memo;
        if (!a.din_memo || memo->stairBaseLineCoords == nullptr) return NoError;
        const std::int32_t numar = memo->stairBaseLine.nCoords;
        if (numar < 2 ||
            NumarInBloc<API_Coord>(a.blocuri, memo->stairBaseLineCoords) < static_cast<std::size_t>(numar) + 1)
            return api::kPoligonGresit;
        const auto* coords = reinterpret_cast<const API_Coord*>(*memo->stairBaseLineCoords);
        std::vector<Punct> linia;
        for (std::int32_t i = 1; i <= numar; ++i) {
            if (!Finit({coords[i].x, coords[i].y})) return api::kPoligonGresit;
            linia.push_back(PunctDin(coords[i]));
        }
        const Punct inceput = linia.front(), capat = linia.back();
        const double lungime = std::hypot(capat.x - inceput.x, capat.y - inceput.y);
        if (lungime < 1e-6) return api::kPoligonGresit;
        const int pozitie_noua = a.marcat(s.baseLinePosition) ? s.baseLinePosition : pozitie;
        // The unit normal to the left of the line, and how far each side of the flight lies along it.
        const Punct n{-(capat.y - inceput.y) / lungime, (capat.x - inceput.x) / lungime};
        const double stanga = pozitie_noua == 0 ? 0.0 : pozitie_noua == 1 ? tinta.latime : tinta.latime / 2.0;
        const double dreapta = tinta.latime - stanga;
        auto muta = [&](Punct p, double d) { return Punct{p.x + n.x * d, p.y + n.y * d}; };
        tinta.contur = {muta(inceput, -dreapta), muta(capat, -dreapta), muta(capat, stanga), muta(inceput, stanga)};
        tinta.goluri.clear();
        const double mijloc = (stanga - dreapta) / 2.0;
        std::vector<Punct> pasul;
        for (const Punct& p : linia) pasul.push_back(muta(p, -mijloc));
        campuri.linia_baza_pune(linia);
        campuri.linia_pasului_pune(pasul);
        return NoError;
    }
};

}  // namespace
}  // namespace tipuri

constinit const DescriptorTip kTipScara = DescriptorDin<tipuri::Scara>();

}  // namespace simulata
