/*
 * Builds one terrain mesh from a survey of points with heights. Describing and executing each read
 * the operation afresh, look the story up and compute the outline, so nothing passes from one call
 * to the other. Every step answers with a text, and the first one that is not empty ends the call
 * as its refusal. Execution then orients the outline, fills the memo's blocks and creates the
 * element, whose GUID joins the change only once the host has accepted it.
 */
#include "modelare/teren/Teren.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <unordered_map>

#include "Api/ApelElementeDetalii.hpp"
#include "Api/ApelModificari.hpp"
#include "Api/ElementMemo.hpp"
#include "jurnal/Jurnal.hpp"
#include "json/CitireOperatie.hpp"
#include "model/BlocuriGazdei.hpp"
#include "modelare/ajutoare/contururi/CalculeazaAriaCuSemn.hpp"
#include "model/CitesteEtajul.hpp"
#include "json/ArataAMetri.hpp"
#include "json/CitestePuncte.hpp"
#include "model/ExplicaRefuzul.hpp"
#include "model/FormateazaNumar.hpp"

namespace modelare {

namespace {

// Height plays no part: two points one above the other are refused as well, since they give one
// place in plan two heights.
constexpr double kAcelasiLoc = 0.01;      // m, in plan
constexpr double kAriaMinimaTeren = 1.0;  // m²

// The first pair (smallest first index, then smallest second) of points closer than kAcelasiLoc in plan, as the
// pairs would be met one by one; the points are put in cells as wide as that distance, so each is compared only
// with those of its cell and the eight around it, and the search stays linear.
std::string PuncteInAcelasiLoc(const std::vector<API_Coord3D>& puncte) {
    // Floor rather than truncation keeps the cells equally wide across zero: 0.005 falls in cell 0
    // and -0.005 in cell -1. The clamp keeps huge quotients within what the 64-bit cast can hold.
    auto celula = [](double v) {
        return static_cast<std::int64_t>(std::clamp(std::floor(v / kAcelasiLoc), -4.0e18, 4.0e18));
    };
    // Unsigned arithmetic, so overflow wraps harmlessly. Different cells may share a key, so a key
    // alone doesn't identify a cell.
    auto cheie = [](std::int64_t cx, std::int64_t cy) {
        return static_cast<std::uint64_t>(cx) * 0x9E3779B97F4A7C15ull ^ static_cast<std::uint64_t>(cy);
    };
    struct Celula {
        std::int64_t cx, cy;
        std::vector<std::size_t> puncte;
    };
    // Each key holds a list of cells, told apart by their own cx and cy; a collision costs a
    // longer walk, not a wrong match.
    std::unordered_map<std::uint64_t, std::vector<Celula>> celule;
    celule.reserve(puncte.size());
    // The pointer holds only until another cell is added to the same list, which may move its
    // contents.
    auto gaseste = [&](std::int64_t cx, std::int64_t cy) -> Celula* {
        const auto gasit = celule.find(cheie(cx, cy));
        if (gasit == celule.end()) return nullptr;
        for (Celula& c : gasit->second)
            if (c.cx == cx && c.cy == cy) return &c;
        return nullptr;
    };
    // All the points are placed before any is compared. They enter in survey order, so the indices
    // within a cell ascend.
    for (std::size_t i = 0; i < puncte.size(); ++i) {
        const std::int64_t cx = celula(puncte[i].x), cy = celula(puncte[i].y);
        Celula* c = gaseste(cx, cy);
        if (c == nullptr) c = &celule[cheie(cx, cy)].emplace_back(Celula{cx, cy, {}});
        c->puncte.push_back(i);
    }
    // Neighbouring cells matter because close points can straddle an edge: x = 0.009 and x = 0.011
    // lie 2 mm apart, yet in cells 0 and 1. Only partners after i count, and the smallest is kept
    // whatever the order in which the cells are visited.
    for (std::size_t i = 0; i < puncte.size(); ++i) {
        const std::int64_t cx = celula(puncte[i].x), cy = celula(puncte[i].y);
        std::size_t pereche = puncte.size();
        for (std::int64_t dx = -1; dx <= 1; ++dx)
            for (std::int64_t dy = -1; dy <= 1; ++dy) {
                const Celula* c = gaseste(cx + dx, cy + dy);
                if (c == nullptr) continue;
                for (std::size_t j : c->puncte)
                    if (j > i && j < pereche &&
                        std::hypot(puncte[j].x - puncte[i].x, puncte[j].y - puncte[i].y) < kAcelasiLoc)
                        pereche = j;
            }
        // The first i with a partner ends the search, which gives the pair order promised above.
        // The message counts points from 1.
        if (pereche < puncte.size())
            return "punctele " + std::to_string(i + 1) + " și " + std::to_string(pereche + 1) +
                   " sunt în același loc";
    }
    return {};
}

std::vector<API_Coord> InPlan(const std::vector<API_Coord3D>& puncte) {
    std::vector<API_Coord> plan;
    plan.reserve(puncte.size());
    for (const API_Coord3D& p : puncte) plan.push_back({p.x, p.y});
    return plan;
}

constexpr const char* kPeOLinie = "punctele sunt pe o singură linie: nu fac o suprafață";

}  // namespace

// Starts from a cleared `p`, so nothing survives from an earlier reading. The points must be
// present, within the count limits and plausible as metres before they are compared with each
// other; the outline is read only when given.
std::string CitesteTerenul(const rapidjson::Value& operatie, ParametriTeren& p) {
    p = ParametriTeren{};
    constexpr std::string_view kPuncte = "dai `puncte`: [[x, y, z], ...] în metri (ridicarea topografică, z față de etaj)";
    const std::string prea_multe = "cel mult " + std::to_string(kMaximPuncteTeren) + " de puncte o dată";
    comenzi::CitireOperatie citire(operatie);
    citire.Puncte3D("puncte", p.puncte,
                    {.minim = kMinimPuncteTeren, .maxim = kMaximPuncteTeren, .lipsa = kPuncte, .forma = kPuncte,
                     .prea_multe = prea_multe, .prea_putine = "terenul cere cel puțin 3 puncte",
                     .element = "fiecare punct din `puncte` e [x, y, z] în metri"});
    if (!citire.Refuz().empty()) return citire.Refuz();
    if (!std::all_of(p.puncte.begin(), p.puncte.end(), [](const API_Coord3D& c) { return ArataAMetri(c); }))
        return std::string(kNuArataAMetri);
    if (std::string eroare = PuncteInAcelasiLoc(p.puncte); !eroare.empty()) return eroare;
    if (citire.Exista("contur")) {
        if (std::string eroare = CitestePuncte(operatie, "contur", 3, p.contur); !eroare.empty()) return eroare;
        // The signed area is negative for a clockwise outline, so its size is tested and both
        // directions pass.
        if (std::abs(CalculeazaAriaCuSemn(p.contur)) < kAriaMinimaTeren) return "`contur` are sub 1 m²";
    }
    citire.Etaj("etaj", p.etaj_cerut);
    return {};
}

std::string RezolvaTerenul(ParametriTeren& p) { return CitesteEtajul(p.etaj_cerut, p.etaj); }

std::string DescrieTeren(const rapidjson::Value& operatie, Schimbare& schimbare) {
    ParametriTeren p;
    if (std::string eroare = CitesteTerenul(operatie, p); !eroare.empty()) return eroare;
    if (std::string eroare = RezolvaTerenul(p); !eroare.empty()) return eroare;
    const ConturTeren contur = ConturulTerenului(p);
    // Points on one line leave the hull only its two ends: (0,0), (1,0), (2,0) give the corners 0
    // and 2, which enclose nothing.
    if (contur.colturi.size() <= 2) return kPeOLinie;
    // The range is taken from the survey alone. It covers the corners of a given outline too,
    // because their heights are weighted means of survey heights.
    const auto [jos, sus] = std::minmax_element(p.puncte.begin(), p.puncte.end(),
                                                [](const API_Coord3D& a, const API_Coord3D& b) { return a.z < b.z; });
    schimbare.etaj = p.etaj;
    schimbare.descriere =
        "Teren din " + std::to_string(p.puncte.size()) + " puncte topo, etajul " + std::to_string(p.etaj) + ": " +
        FormateazaNumar(std::abs(CalculeazaAriaCuSemn(InPlan(contur.colturi)))) + " m², " +
        std::to_string(contur.colturi.size()) + " colțuri pe contur" +
        (p.contur.empty() ? " (înfășurătoarea punctelor)" : " (conturul dat, cotele colțurilor din punctele vecine)") +
        ", " + std::to_string(contur.interioare.size()) + " puncte în interior, cote de la " +
        FormateazaNumar(jos->z) + " la " + FormateazaNumar(sus->z) + " m";
    return {};
}

// Repeats the whole reading instead of relying on the description, then makes the mesh. The memo's
// owner frees the blocks on each return, so the refusals below need no cleanup.
std::string ExecutaTeren(const rapidjson::Value& operatie, Schimbare& schimbare) {
    ParametriTeren p;
    if (std::string eroare = CitesteTerenul(operatie, p); !eroare.empty()) return eroare;
    if (std::string eroare = RezolvaTerenul(p); !eroare.empty()) return eroare;
    ConturTeren contur = ConturulTerenului(p);
    if (contur.colturi.size() <= 2) return kPeOLinie;  // the run repeats the description's checks
    // The host's outline runs counter-clockwise: a clockwise one is turned, each height with its corner.
    if (CalculeazaAriaCuSemn(InPlan(contur.colturi)) < 0.0) std::reverse(contur.colturi.begin(), contur.colturi.end());

    API_Element plasa;
    // The type has to be set before the defaults are asked for, as it tells the host which tool's
    // settings to give.
    plasa.header.typeID = API_MeshID;
    {
        MemoPropriu implicit;  // the tool's memo is not used: given back here
        if (const GSErrCode cod = api::ElementImplicit(&plasa, &implicit.memo); cod != NoError)
            return ExplicaRefuzul(cod);
    }
    const std::size_t c = contur.colturi.size(), interioare = contur.interioare.size();
    const auto n = static_cast<std::int32_t>(c), ni = static_cast<std::int32_t>(interioare);
    // These fields are written after the defaults are fetched, which would otherwise overwrite
    // them.
    plasa.header.floorInd = p.etaj;
    plasa.mesh.level = 0.0;  // every height counts from the story
    // Coordinates, rings, arcs: four corners give {5, 1, 0}, the fifth coordinate being the
    // closing one.
    plasa.mesh.poly = {n + 1, 1, 0};
    // Both counts are equal because each level line has a single point.
    plasa.mesh.levelLines = {ni, ni};

    // Coordinates and heights from 1, the first corner repeated at the end; one ring; each interior point a level
    // line of its own.
    MemoPropriu memo;  // given back on every path
    API_ElementMemo& m = memo.memo;
    // Slot 0 stays unused and the closing corner needs one more, hence c + 2: four corners take
    // six slots, 1 to 4 for the corners and 5 for the repeat.
    m.coords = AlocaBlocul<API_Coord>(c + 2);
    m.pends = AlocaBlocul<std::int32_t>(2);
    m.parcs = AlocaBlocul<API_PolyArc>(0);
    m.meshPolyZ = AlocaBlocul<double>(c + 2);
    if (interioare > 0) {
        m.meshLevelCoords = AlocaBlocul<API_MeshLevelCoord>(interioare);
        m.meshLevelEnds = AlocaBlocul<std::int32_t>(interioare);
    }
    // Tested before any block is dereferenced; the level blocks count only when there are interior
    // points to put in them.
    if (m.coords == nullptr || m.pends == nullptr || m.meshPolyZ == nullptr ||
        (interioare > 0 && (m.meshLevelCoords == nullptr || m.meshLevelEnds == nullptr)))
        return "memorie plină";
    auto* coords = reinterpret_cast<API_Coord*>(*m.coords);
    auto* cote = reinterpret_cast<double*>(*m.meshPolyZ);
    for (std::size_t i = 0; i < c; ++i) {
        coords[i + 1] = {contur.colturi[i].x, contur.colturi[i].y};
        cote[i + 1] = contur.colturi[i].z;
    }
    // The closing point must repeat both the position and the height of the first, or the ring
    // would not meet itself.
    coords[c + 1] = coords[1];
    cote[c + 1] = cote[1];
    auto* capete = reinterpret_cast<std::int32_t*>(*m.pends);
    // Ring ends also start with an unused 0; with four corners the block reads {0, 5}.
    capete[0] = 0, capete[1] = n + 1;
    if (interioare > 0) {
        auto* nivel = reinterpret_cast<API_MeshLevelCoord*>(*m.meshLevelCoords);
        auto* sfarsit = reinterpret_cast<std::int32_t*>(*m.meshLevelEnds);
        // Unlike the outline, the level points fill their block from index 0. Each end is the
        // count of points so far, so three points give the ends 1, 2, 3.
        for (std::size_t k = 0; k < interioare; ++k) {
            nivel[k].c = contur.interioare[k];
            sfarsit[k] = static_cast<std::int32_t>(k + 1);
        }
    }
    if (const GSErrCode cod = api::CreeazaElementul(&plasa, &m); cod != NoError) {
        legatura::ScrieInJurnal("modelare: terenul refuzat, " + std::to_string(cod) + " (" + std::to_string(c) +
                                " colturi, " + std::to_string(interioare) + " puncte interioare)");
        return ExplicaRefuzul(cod);
    }
    // Reached only after the host made the mesh and wrote its GUID into the header.
    schimbare.noi.push_back(plasa.header.guid);
    return {};
}

}  // namespace modelare
