// The story's straight walls parallel to an axis, their openings, and which side's façade each stands on.
#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "Api/ApelElemente.hpp"
#include "Api/ApelElementeDetalii.hpp"
#include "Api/ApelExport.hpp"
#include "model/ListeazaElementele.hpp"
#include "modelare/cote/PlanCotare.hpp"

namespace modelare {

namespace {

constexpr double kLungimeMinima = 0.01;  // m: a shorter reference line is no wall to dimension
constexpr double kFaraArc = 1e-6;        // rad
constexpr double kAbatereAxa = 0.001;    // of the length (at least 1 m): how far off an axis a wall may run
constexpr double kSuprapunereFatada = 0.05;  // m along the axis
constexpr double kDincoloDeFatada = 0.01;    // m across

// The element, read whole, when it stands on the story: one header read for an element of another story.
bool CitesteDePeEtaj(const API_Guid& guid, short etaj, API_Element& element) {
    API_Elem_Head antet;
    antet.guid = guid;
    if (api::AntetElement(&antet) != NoError || antet.floorInd != etaj) return false;
    element = API_Element{};
    element.header.guid = guid;
    return api::CitesteElementul(&element) == NoError && element.header.floorInd == etaj;
}

// Its openings' intervals along its axis: each centred where the opening's distance from the wall's start,
// along the reference line, falls.
void AdaugaGolurile(API_ElemTypeID tip, short etaj, std::vector<PereteOrtogonal>& pereti,
                    const std::unordered_map<API_Guid, std::size_t, GS::GuidHash>& dupa_guid) {
    std::vector<API_Guid> guiduri;
    citire::ListeazaElementeleDeTip(tip, false, {}, guiduri);
    for (const API_Guid& guid : guiduri) {
        API_Element gol;
        if (!CitesteDePeEtaj(guid, etaj, gol) || !(gol.opening.width > 0.0)) continue;
        const auto gasit = dupa_guid.find(gol.opening.owner);
        if (gasit == dupa_guid.end()) continue;
        PereteOrtogonal& perete = pereti[gasit->second];
        const double lungime = std::hypot(perete.capat.x - perete.inceput.x, perete.capat.y - perete.inceput.y);
        const double t = gol.opening.objLoc / lungime;
        const double c = perete.orizontal ? perete.inceput.x + (perete.capat.x - perete.inceput.x) * t
                                          : perete.inceput.y + (perete.capat.y - perete.inceput.y) * t;
        perete.goluri.emplace_back(c - gol.opening.width / 2.0, c + gol.opening.width / 2.0);
    }
}

// The extent of a wall along its own axis and across it.
std::pair<double, double> DeALungul(const PereteOrtogonal& p) {
    return p.orizontal ? std::pair{p.xmin, p.xmax} : std::pair{p.ymin, p.ymax};
}

}  // namespace

std::vector<PereteOrtogonal> ListeazaPeretiiOrtogonali(short etaj, int& sarite) {
    sarite = 0;
    std::vector<PereteOrtogonal> pereti;
    std::unordered_map<API_Guid, std::size_t, GS::GuidHash> dupa_guid;
    std::vector<API_Guid> guiduri;
    citire::ListeazaElementeleDeTip(API_WallID, false, {}, guiduri);
    for (const API_Guid& guid : guiduri) {
        API_Element e;
        if (!CitesteDePeEtaj(guid, etaj, e)) continue;
        const API_WallType& w = e.wall;
        const double dx = w.endC.x - w.begC.x, dy = w.endC.y - w.begC.y;
        const double lungime = std::hypot(dx, dy);
        const double abatere = kAbatereAxa * std::max(1.0, lungime);
        const bool orizontal = std::abs(dy) < abatere, vertical = std::abs(dx) < abatere;
        API_Box3D cutie;
        if (!(lungime >= kLungimeMinima) || w.type == APIWtyp_Poly || std::abs(w.angle) > kFaraArc ||
            (!orizontal && !vertical) || api::CutiaElementului(API_WallID, &guid, &cutie) != NoError) {
            ++sarite;
            continue;
        }
        PereteOrtogonal perete;
        perete.guid = guid;
        perete.inceput = w.begC, perete.capat = w.endC;
        perete.xmin = cutie.xMin, perete.xmax = cutie.xMax, perete.ymin = cutie.yMin, perete.ymax = cutie.yMax;
        perete.orizontal = orizontal;
        dupa_guid.emplace(guid, pereti.size());
        pereti.push_back(std::move(perete));
    }
    // Windows first, then doors.
    AdaugaGolurile(API_WindowID, etaj, pereti, dupa_guid);
    AdaugaGolurile(API_DoorID, etaj, pereti, dupa_guid);
    return pereti;
}

bool EstePeFatada(const PereteOrtogonal& perete, const std::vector<PereteOrtogonal>& pereti, Latura latura) {
    const bool orizontala = latura == kSud || latura == kNord;
    if (perete.orizontal != orizontala) return false;
    const auto [a0, a1] = DeALungul(perete);
    for (const PereteOrtogonal& alt : pereti) {
        if (alt.guid == perete.guid || alt.orizontal != orizontala) continue;
        const auto [b0, b1] = DeALungul(alt);
        if (std::min(a1, b1) - std::max(a0, b0) <= kSuprapunereFatada) continue;
        const bool dincolo = latura == kSud    ? alt.ymax <= perete.ymin + kDincoloDeFatada
                             : latura == kNord ? alt.ymin >= perete.ymax - kDincoloDeFatada
                             : latura == kVest ? alt.xmax <= perete.xmin + kDincoloDeFatada
                                               : alt.xmin >= perete.xmax - kDincoloDeFatada;
        if (dincolo) return false;
    }
    return true;
}

API_Coord PunctPePerete(const PereteOrtogonal& perete, double c, double a) {
    return perete.orizontal ? API_Coord{a, c} : API_Coord{c, a};
}

}  // namespace modelare
