// Curtain walls: an open base line cut into segments, a height, and a grid on every segment, along it and up it,
// from two patterns of lengths. The host lays a pattern whose lengths are repeated as given only where each
// length fits: along the shortest segment, up the wall's height; a grid that does not fit is refused.
#include <algorithm>
#include <cmath>

#include "Simulata/Elemente/GeometrieElement.hpp"
#include "Simulata/Elemente/Tipuri/Ajutoare.hpp"

namespace simulata {

namespace tipuri {
namespace {

// The two layouts of a pattern's lengths the host knows.
constexpr int kRepetat = 0;   // the lengths one after the other from the segment's start, again and again
constexpr int kEgale = 1;     // equal fields, as many as it takes for each to be no longer than the first length

// A pattern of the memo into the element's fields: its lengths and its two modes. An empty pattern leaves the
// element's as it was (the tool's); one whose count runs past its block is refused.
GSErrCode IaTiparul(const Blocuri& blocuri, const API_CWSegmentPatternData& tipar, std::optional<Numere>& lungimi,
                    std::optional<int>& fel, std::optional<int>& capat) {
    if (tipar.nPattern < 0) return api::kParametriGresiti;
    if (tipar.nPattern == 0) return NoError;
    if (NumarInBloc<double>(blocuri, tipar.pattern) < static_cast<std::size_t>(tipar.nPattern))
        return api::kParametriGresiti;
    const auto* din_bloc = reinterpret_cast<const double*>(*tipar.pattern);
    lungimi = Numere(din_bloc, din_bloc + tipar.nPattern);
    fel = tipar.logic;
    capat = tipar.endWithID;
    return NoError;
}

void PuneTiparul(const Numere& lungimi, int fel, int capat, Blocuri& blocuri, API_CWSegmentPatternData& tipar) {
    tipar.logic = fel;
    tipar.endWithID = capat;
    tipar.nPattern = static_cast<std::int32_t>(lungimi.size());
    tipar.pattern = lungimi.empty() ? nullptr : BlocCu(blocuri, lungimi);
}

// A pattern the host can lay on a field `loc` long: finite positive lengths, a known layout, and with lengths
// repeated as given, none longer than the field.
bool TiparulIncape(const Numere& lungimi, int fel, double loc) {
    if (fel != kRepetat && fel != kEgale) return false;
    for (double l : lungimi)
        if (!std::isfinite(l) || !(l > 0.0)) return false;
    if (fel == kEgale) return true;
    return std::all_of(lungimi.begin(), lungimi.end(), [&](double l) { return l <= loc + 1e-9; });
}

// The base line: its outline, or for one the file gives by its two ends, the line between them.
std::vector<Punct> LiniaDeBaza(const Element& cortina) {
    if (!cortina.contur.empty()) return cortina.contur;
    return {cortina.inceput, cortina.capat};
}

struct PereteCortina : CuCampuri<CampuriPereteCortina> {
    static constexpr FelContur kContur = FelContur::Deschis;

    static void Umple(const Element& element, const Umplere&, API_Element& e) {
        e.curtainWall.height = element.inaltime;
        e.curtainWall.nSegments = element.tipizate.Ale<CampuriPereteCortina>().segmente_citit();
        e.curtainWall.polygon = PoligonulElementului(element);
    }

    static GSErrCode Aplica(const Aplicare& a, Element& tinta) {
        const API_CurtainWallType& cw = a.e.curtainWall;
        CampuriPereteCortina& c = tinta.tipizate.Ale<CampuriPereteCortina>();
        if (a.marcat(cw.height)) tinta.inaltime = cw.height;
        if (a.marcat(cw.nSegments)) c.segmente_pune(cw.nSegments);
        // The base line is the memo's: its count is the end of its one sub-polygon, whatever the record says.
        if (a.din_memo_poligon) {
            if (a.memo->pends == nullptr) return api::kPoligonGresit;
            const std::size_t capete = NumarInBloc<std::int32_t>(a.blocuri, a.memo->pends);
            if (capete < 2) return api::kPoligonGresit;
            const auto* ends = reinterpret_cast<const std::int32_t*>(*a.memo->pends);
            const API_Polygon linia{ends[capete - 1], static_cast<std::int32_t>(capete - 1), 0};
            bool inchisa = false;
            if (const GSErrCode cod = LiniaDinMemo(a.blocuri, a.memo, linia, tinta.contur, inchisa)) return cod;
            if (inchisa) return api::kPoligonGresit;  // this host stands a curtain wall on an open line only
            tinta.goluri.clear();
        }
        const bool grila = a.memo != nullptr && (a.nou || (a.masca_memo & api::kMemoGrilaCortina) != 0);
        if (grila) {
            if (const GSErrCode cod = IaTiparul(a.blocuri, a.memo->cWallSegPrimaryPattern, c.modul, c.modul_fel,
                                                c.modul_capat))
                return cod;
            if (const GSErrCode cod = IaTiparul(a.blocuri, a.memo->cWallSegSecondaryPattern, c.rand, c.rand_fel,
                                                c.rand_capat))
                return cod;
        }
        return NoError;
    }

    static void UmpleMemo(const Element& element, const Model&, std::uint64_t masca, Blocuri& blocuri,
                          API_ElementMemo& memo) {
        if ((masca & api::kMemoGrilaCortina) == 0) return;
        const CampuriPereteCortina& c = element.tipizate.Ale<CampuriPereteCortina>();
        PuneTiparul(c.modul_citit(), c.modul_fel_citit(), c.modul_capat_citit(), blocuri, memo.cWallSegPrimaryPattern);
        PuneTiparul(c.rand_citit(), c.rand_fel_citit(), c.rand_capat_citit(), blocuri, memo.cWallSegSecondaryPattern);
    }

    // One segment per side of the base line (0: as many as it has), every side of some length, a height, and a
    // grid that fits: along the shortest side, up the height.
    static GSErrCode Verifica(const Model&, const Element& cortina) {
        const CampuriPereteCortina& c = cortina.tipizate.Ale<CampuriPereteCortina>();
        const std::vector<Punct> linia = LiniaDeBaza(cortina);
        const std::size_t n = linia.size();
        if (n < 2 || (c.segmente_citit() != 0 && c.segmente_citit() != static_cast<int>(n - 1)))
            return api::kParametriGresiti;
        double cea_mai_scurta = INFINITY;
        for (std::size_t i = 0; i + 1 < n; ++i) cea_mai_scurta = std::min(cea_mai_scurta, Distanta(linia[i], linia[i + 1]));
        if (!(cea_mai_scurta > 1e-6) || !std::isfinite(cortina.inaltime) || !(cortina.inaltime > 0.0))
            return api::kParametriGresiti;
        if (!TiparulIncape(c.modul_citit(), c.modul_fel_citit(), cea_mai_scurta) ||
            !TiparulIncape(c.rand_citit(), c.rand_fel_citit(), cortina.inaltime))
            return api::kParametriGresiti;
        return NoError;
    }

    // In the plan: its base line, at the walls' pass.
    static void DeseneazaInPlan(const DesenInPlan& desen, const Element& cortina) {
        if (desen.strat != StratPlan::Pereti) return;
        const std::vector<Punct> linia = LiniaDeBaza(cortina);
        for (std::size_t i = 0; i + 1 < linia.size(); ++i)
            desen.pictor.Linie(linia[i], linia[i + 1], desen.Culoarea({0.2, 0.4, 0.6}));
    }

    static void PuncteInPlan(const Element&, std::vector<Punct>&) {}

    static void Cutie(const Model&, const Element& cortina, double, std::vector<Punct>& puncte, API_Box3D&) {
        CapeteleInCutie(cortina, puncte);
    }

    static void Cantitati(const Masurare&, const Element&, const API_QuantitiesMask&, API_ElementQuantity&) {}
    static std::optional<VolumSiArie> Straturi(const Element&, const API_ElementQuantity&) { return std::nullopt; }

    static constexpr bool kDesen = false;

    static void DeseneazaIn3D(const DesenIn3D&, const Element&) {}

    static void Editeaza(const Editare& editare, Element& cortina) {
        EditeazaCapetele(editare, cortina);
        EditeazaConturulSiBaza(editare, cortina);
    }
};

}  // namespace
}  // namespace tipuri

constinit const DescriptorTip kTipPereteCortina = DescriptorDin<tipuri::PereteCortina>();

}  // namespace simulata
