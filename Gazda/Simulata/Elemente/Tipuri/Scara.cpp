// Stairs: a flight of a width and a height, its risers and treads, its walking line; one made along a baseline
// is laid out by the host's stair engine (Scari/MotorScara.hpp), with its landings and side lines. The memo
// gives a stair's lines relative to the first point of its baseline (model coordinates for a stair without one);
// the 3D box is in model coordinates.
#include <cmath>

#include "Simulata/Elemente/Scari/CerereaDinMemo.hpp"
#include "Simulata/Elemente/Tipuri/Ajutoare.hpp"
#include "Simulata/Elemente/Tipuri/CampuriFisier.hpp"

namespace simulata {

namespace tipuri {
namespace {

// A line of the stair in a memo block, moved by -origine: coordinates from 1; nothing for none.
void Linia(const Puncte& puncte, const Punct& origine, Blocuri& blocuri, std::int32_t& numar, GSHandle& bloc) {
    if (puncte.empty()) return;
    std::vector<API_Coord> coords{API_Coord{}};
    for (const Punct& p : puncte) coords.push_back(Coord({p.x - origine.x, p.y - origine.y}));
    numar = static_cast<std::int32_t>(puncte.size());
    bloc = BlocCu(blocuri, coords);
}

// The arcs of a line whose edge k has the angle arce[k]: one record per curved edge, from the corner it starts at.
void Arcele(const Numere& arce, Blocuri& blocuri, std::int32_t& numar, GSHandle& bloc) {
    std::vector<API_PolyArc> lista;
    for (std::size_t k = 0; k < arce.size(); ++k)
        if (std::fabs(arce[k]) > 1e-12)
            lista.push_back({static_cast<std::int32_t>(k + 1), static_cast<std::int32_t>(k + 2), arce[k]});
    numar = static_cast<std::int32_t>(lista.size());
    bloc = BlocCu(blocuri, lista);
}

// The design rules as the record holds them, from the fields' eight bounds and switches.
API_StairRule RegulaGazdei(const CampuriScara& c, std::size_t k) {
    const Numere reguli = c.reguli_citit();
    const Intregi impuse = c.reguli_impuse_citit();
    auto numar = [&](std::size_t i) { return i < reguli.size() ? reguli[i] : 0.0; };
    auto impus = [&](std::size_t i) { return i < impuse.size() && impuse[i] != 0; };
    return {numar(2 * k), numar(2 * k + 1), impus(2 * k), impus(2 * k + 1)};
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
        e.stair.relativeTopStory = element.legatura_sus;
        e.stair.riserHeightRule = RegulaGazdei(c, 0);
        e.stair.treadDepthRule = RegulaGazdei(c, 1);
        e.stair.walklineRule = RegulaGazdei(c, 2);
        e.stair.riserTreadRule = RegulaGazdei(c, 3);
    }

    static GSErrCode Aplica(const Aplicare& a, Element& tinta) {
        if (const GSErrCode cod = AplicaZbor(a, tinta)) return cod;
        return AplicaLiniaDeBaza(a, tinta);
    }

    static void UmpleMemo(const Element& element, const Model&, std::uint64_t masca, Blocuri& blocuri,
                          API_ElementMemo& memo) {
        if ((masca & api::kMemoPoligon) == 0) return;
        const CampuriScara& c = element.tipizate.Ale<CampuriScara>();
        const Puncte baza = c.linia_baza_citit();
        const Punct origine = baza.empty() ? Punct{} : baza.front();
        Linia(c.linia_pasului_citit(), origine, blocuri, memo.walkingLineCount, memo.walkingLine);
        Linia(c.linia_alta_citit(), origine, blocuri, memo.otherLineCount, memo.otherLine);
        Linia(c.latura_stanga_citit(), origine, blocuri, memo.leftLineCount, memo.leftLine);
        Linia(c.latura_dreapta_citit(), origine, blocuri, memo.rightLineCount, memo.rightLine);
        Arcele(c.arce_pas_citit(), blocuri, memo.walkingLineArcCount, memo.walkingLineArcs);
        if (memo.leftLine != nullptr) Arcele(c.arce_pas_citit(), blocuri, memo.leftLineArcCount, memo.leftLineArcs);
        if (memo.rightLine != nullptr) Arcele(c.arce_pas_citit(), blocuri, memo.rightLineArcCount, memo.rightLineArcs);
        std::vector<API_StairEdgeData> margini;
        for (int fel : c.margini_pas_citit()) margini.push_back({static_cast<short>(fel)});
        memo.walkingLineEdgeCount = static_cast<std::int32_t>(margini.size());
        memo.walkingLineEdgeData = BlocCu(blocuri, margini);
        if (!baza.empty()) {
            std::vector<API_Coord> coords{API_Coord{}};
            for (const Punct& p : baza) coords.push_back(Coord(p));
            std::int32_t arce = 0;
            Arcele(c.arce_baza_citit(), blocuri, arce, memo.stairBaseLineArcs);
            memo.stairBaseLine = {static_cast<std::int32_t>(baza.size()), 1, arce};
            memo.stairBaseLineCoords = BlocCu(blocuri, coords);
            memo.stairBaseLinePends = BlocCu(blocuri, std::vector<std::int32_t>{0, memo.stairBaseLine.nCoords});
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

    static void Cantitati(const Masurare&, const Element&, const API_QuantitiesMask&, API_ElementQuantity&) {}

    static std::optional<VolumSiArie> Straturi(const Element&, const API_ElementQuantity&) { return std::nullopt; }

    static constexpr bool kDesen = false;

    // Its lines go with its outline.
    static void Editeaza(const Editare& editare, Element& scara) {
        EditeazaConturulSiBaza(editare, scara);
        CampuriScara& campuri = scara.tipizate.Ale<CampuriScara>();
        for (std::optional<Puncte>* linia : {&campuri.linia_baza, &campuri.linia_pasului, &campuri.linia_alta,
                                             &campuri.latura_stanga, &campuri.latura_dreapta})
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

    // The design rules and a top linked to a story, as the record marks them.
    static void AplicaReguli(const Aplicare& a, Element& tinta) {
        const API_StairType& s = a.e.stair;
        if (a.marcat(s.relativeTopStory)) tinta.legatura_sus = s.relativeTopStory;
        CampuriScara& campuri = tinta.tipizate.Ale<CampuriScara>();
        Numere reguli(8, 0.0);
        Intregi impuse(8, 0);
        bool schimbat = false;
        const API_StairRule* toate[] = {&s.riserHeightRule, &s.treadDepthRule, &s.walklineRule, &s.riserTreadRule};
        for (std::size_t k = 0; k < 4; ++k) {
            const API_StairRule r = a.marcat(*toate[k]) ? (schimbat = true, *toate[k]) : RegulaGazdei(campuri, k);
            reguli[2 * k] = r.minValue, reguli[2 * k + 1] = r.maxValue;
            impuse[2 * k] = r.minEnabled ? 1 : 0, impuse[2 * k + 1] = r.maxEnabled ? 1 : 0;
        }
        if (!schimbat) return;
        campuri.reguli_pune(reguli == Numere(8, 0.0) ? Numere{} : reguli);
        campuri.reguli_impuse_pune(impuse == Intregi(8, 0) ? Intregi{} : impuse);
    }

    // A stair made along a baseline: the host's stair engine lays out its flight from the baseline, the turns
    // its vertices ask for, its width and height, its risers (the record's when their values are set) and its
    // rules; the outline runs along the right side line and back along the left.
    static GSErrCode AplicaLiniaDeBaza(const Aplicare& a, Element& tinta) {
        const API_StairType& s = a.e.stair;
        AplicaReguli(a, tinta);
        CampuriScara& campuri = tinta.tipizate.Ale<CampuriScara>();
        if (a.marcat(s.baseLinePosition)) {
            if (s.baseLinePosition < 0 || s.baseLinePosition > 2) return api::kParametriGresiti;
            campuri.pozitie_linie_baza_pune(s.baseLinePosition);
        }
        const API_ElementMemo* memo = a.memo;
        if (!a.din_memo || memo->stairBaseLineCoords == nullptr) return NoError;
        CerereScara cerere;
        if (const GSErrCode cod = CerereaDinMemo(a.blocuri, *memo, cerere)) return cod;
        cerere.pozitie = campuri.pozitie_linie_baza_citit();
        cerere.latime = tinta.latime;
        cerere.inaltime = tinta.inaltime;
        cerere.valori_date = a.marcat(s.stepValuesSet) && s.stepValuesSet;
        cerere.contratrepte = s.stepNum;
        cerere.inaltime_treapta = campuri.inaltime_treapta_citit();
        cerere.h = RegulaDin(RegulaGazdei(campuri, 0));
        cerere.b = RegulaDin(RegulaGazdei(campuri, 1));
        cerere.pas = RegulaDin(RegulaGazdei(campuri, 2));
        cerere.suma = RegulaDin(RegulaGazdei(campuri, 3));
        ScaraFacuta scara;
        if (const GSErrCode cod = ConstruiesteScara(cerere, scara)) return cod;
        tinta.contur = scara.dreapta;
        tinta.contur.insert(tinta.contur.end(), scara.stanga.rbegin(), scara.stanga.rend());
        tinta.goluri.clear();
        campuri.linia_baza_pune(cerere.baza);
        campuri.arce_baza_pune(cerere.arce == Numere(cerere.arce.size(), 0.0) ? Numere{} : cerere.arce);
        campuri.linia_pasului_pune(scara.pas);
        campuri.arce_pas_pune(scara.arce_pas == Numere(scara.arce_pas.size(), 0.0) ? Numere{} : scara.arce_pas);
        campuri.margini_pas_pune(scara.margini);
        campuri.latura_stanga_pune(scara.stanga);
        campuri.latura_dreapta_pune(scara.dreapta);
        campuri.trepte_pune(scara.contratrepte);
        campuri.calcaturi_pune(scara.trepte);
        campuri.inaltime_treapta_pune(scara.inaltime_treapta);
        campuri.latime_treapta_pune(scara.latime_treapta);
        return NoError;
    }
};

}  // namespace
}  // namespace tipuri

constinit const DescriptorTip kTipScara = DescriptorDin<tipuri::Scara>();

}  // namespace simulata
