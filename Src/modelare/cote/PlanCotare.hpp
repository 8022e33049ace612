#pragma once
// The plan's dimensioning of one story: what the operation "cotare_plan" reads and plans before it draws. Plan
// coordinates: x to the east, y to the north; the south side is the side of small y. Lengths in metres. Main
// thread: the planning reads the model through the host and changes nothing.
#include <string>
#include <utility>
#include <vector>

#include <rapidjson/document.h>

#include "Api/Element.hpp"
#include "json/NumarDeEtaj.hpp"

namespace modelare {

// The operation's keys, with their defaults.
struct ParametriCotarePlan {
    citire::NumarDeEtaj etaj_cerut;  // the story as given
    short etaj = 0;                  // and as the project has it
    bool goluri = true, pereti = true, gabarit = true;  // the kinds of façade chain drawn
    bool sud = true, nord = true, vest = true, est = true;  // the sides façade chains are drawn on
    bool interior = true;            // two chains across every room
    bool nivel = true;               // a level mark on every room's floor
    bool interioare = false;         // interior chains through the walls
    bool goluri_interioare = false;  // a chain along every interior wall with openings
    double distanta = 1.0;           // from the walls' outline to the first façade chain
    double pas = 0.8;                // between the façade chains of one side
};

// One straight wall parallel to an axis, as read from the story.
struct PereteOrtogonal {
    API_Guid guid;
    API_Coord inceput, capat;  // its reference line
    double xmin = 0.0, xmax = 0.0, ymin = 0.0, ymax = 0.0;  // the plan extent of its 3D box
    bool orizontal = false;  // parallel to x; false: parallel to y
    // Its windows and doors, as intervals along its axis (x for a horizontal wall, y for a vertical one).
    std::vector<std::pair<double, double>> goluri;
};

// The kinds of planned chain.
enum FelLant : int { kLantFatada = 0, kLantIncapere = 1, kLantPrinPereti = 2, kLantPereteInterior = 3 };

// One planned chain.
struct LantDeCote {
    std::vector<API_Coord> puncte;
    API_Coord referinta;  // a point of its dimension line
    API_Coord directie;   // (1, 0) or (0, 1)
    std::string eticheta;  // names it in refusals
    int fel = kLantFatada;
};

// What the planning found: the chains and level marks to draw, in their order, and the counts the sentence gives.
struct PlanCotare {
    std::vector<LantDeCote> lanturi;
    std::vector<API_Coord> niveluri;
    int sarite = 0;       // walls of the story left out (too short, polygonal, curved, oblique, without a box)
    int incaperi = 0;     // rooms dimensioned
    int exterioare = 0;   // façade chains
    int prin_pereti = 0;  // interior chains through walls
    int spaleti = 0;      // interior walls with openings
    int existente = 0;    // chains and marks the story had already
    bool Gol() const { return lanturi.empty() && niveluri.empty(); }
};

// A chain in the form two chains compare by: its unit direction, turned so that it points to growing x (to
// growing y when it runs along y); the offset of its dimension line, d.x·p.y − d.y·p.x for a point p of it; and
// the projections d·q of its points q, sorted.
struct SemnaturaLant {
    API_Coord directie{1.0, 0.0};
    double offset = 0.0;
    std::vector<double> proiectii;
};

// The operation's keys: "" and `parametri`, else the first refusal, in the order the keys are checked. The story
// is read whatever they say: its refusal comes first (PregatesteCotarea).
std::string CitesteParametriiCotarii(const rapidjson::Value& operatie, ParametriCotarePlan& parametri);
// The story looked up in the project: "" or its refusal.
std::string RezolvaEtajulCotarii(ParametriCotarePlan& parametri);
// Both, the story's refusal told before the keys'.
std::string PregatesteCotarea(const rapidjson::Value& operatie, ParametriCotarePlan& parametri);

// The chains and marks for the story as the model is now.
PlanCotare PlanificaCotarea(const ParametriCotarePlan& parametri);

// The story's straight axis-parallel walls in the host's order, with their openings; `sarite` counts the story's
// walls left out.
std::vector<PereteOrtogonal> ListeazaPeretiiOrtogonali(short etaj, int& sarite);

// The sides, in the order the plan takes them.
enum Latura : int { kSud = 0, kNord = 1, kVest = 2, kEst = 3 };

// Whether `perete` stands on the façade of `latura`: of the side's orientation, with no other wall of that
// orientation beyond it on that side along more than 5 cm of it.
bool EstePeFatada(const PereteOrtogonal& perete, const std::vector<PereteOrtogonal>& pereti, Latura latura);

// The point of the wall's line at `c` across and `a` along its axis.
API_Coord PunctPePerete(const PereteOrtogonal& perete, double c, double a);

// The signatures of the story's linear dimensions of two points or more.
std::vector<SemnaturaLant> ListeazaCoteleExistente(short etaj);

SemnaturaLant CalculeazaSemnatura(const LantDeCote& lant);

// The index of the first signature equal to the chain's, −1 for none: directions within 0.999 of each other,
// offsets at most 3 m apart (0,5 m for the interior kinds), and each projection of either within 2 cm of one of
// the other's.
int GasesteLantulLaFel(const LantDeCote& lant, const std::vector<SemnaturaLant>& semnaturi);

// Whether a point of `puncte` lies closer than 0,5 m to `punct`.
bool ArePunctAproape(const std::vector<API_Coord>& puncte, const API_Coord& punct);

}  // namespace modelare
