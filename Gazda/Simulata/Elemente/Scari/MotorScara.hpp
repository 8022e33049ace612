#pragma once
// The host's stair engine: from a baseline drawn in plan, the turn asked at each corner, the flight's width and
// height and the design rules, it lays out the flight (its walking line, landings and side lines) and its risers
// and treads, or refuses the stair (api::kScaraImposibila). The stair solver ('SSTR') is the same engine with
// the last segment of the baseline stretched until the rules fit.
//
// The host's rules, as this engine keeps them:
// - the walking line is the baseline moved onto the flight's axis (the baseline lies on the flight's left edge,
//   its right edge or its axis, looking up), arcs kept;
// - a corner between two straight segments turns as its vertex says, or as the tool does (a landing) when it
//   says nothing: a landing cuts half the width from each neighbouring edge, and the edge between the cuts is a
//   landing edge; winders (kinds 2 and 3) turn through the corner, refused at a corner sharper than
//   kCotituraMaximaBalansate, and kind 2 also when a neighbouring segment is shorter than the width;
// - the risers are the record's when its values are set, else as many as the tool's riser height gives; the
//   treads (one fewer) share the flights' length. Without set values the going is held within its enforced
//   bounds, and the walking line's last edge ends where the treads end;
// - a going below kTreaptaMinima (the flights too short for their treads) or an enforced bound of the riser
//   height, the going, 2h + b or h + b broken refuses the stair;
// - the side lines lie half the width left and right of the walking line.
#include <vector>

#include "Api/Tipuri.hpp"
#include "Simulata/CampuriTipizate.hpp"

namespace simulata {

inline constexpr double kTreaptaMinima = 0.10;  // metres: the least going the engine lays
inline constexpr double kCotituraMaximaBalansate = 135.0;  // degrees a corner with winders may turn
inline constexpr double kInaltimeaTreptei = 0.175;  // the riser height of a tool that names none

// One design rule: its bounds and whether each is enforced.
struct RegulaScarii {
    double minim = 0.0, maxim = 0.0;
    bool impune_minim = false, impune_maxim = false;
};

// What the engine is asked to build.
struct CerereScara {
    Puncte baza;                 // the baseline, at least two points
    Numere arce;                 // per segment, radians (counter-clockwise positive); missing entries are 0
    std::vector<int> cotituri;   // per point (0-based); 0 or missing: the tool's turn
    int pozitie = 2;             // 0 left edge, 1 right edge, 2 axis
    double latime = 1.0;
    double inaltime = 3.0;
    bool valori_date = false;    // the risers are `contratrepte`
    int contratrepte = 0;
    double inaltime_treapta = 0.0;  // the tool's riser height, when the values are not set
    RegulaScarii h, b, pas, suma;   // h, the going, 2h + b, h + b
};

// The flight the engine laid out, in the baseline's coordinates.
struct ScaraFacuta {
    Puncte pas;                 // the walking line
    Numere arce_pas;            // per edge of the walking line
    Intregi margini;            // per edge of the walking line: 0 flight, 1 landing
    Puncte stanga, dreapta;     // the side lines, as many points as the walking line
    int contratrepte = 0;
    int trepte = 0;
    double inaltime_treapta = 0.0;
    double latime_treapta = 0.0;
};

// NoError and the flight, or kScaraImposibila (kParametriGresiti for a request no stair can have: fewer than two
// points, a width or height not above 0, a point that is not finite).
GSErrCode ConstruiesteScara(const CerereScara& cerere, ScaraFacuta& scara);

// The solver: when the stair cannot be built as asked, the baseline's last segment (when straight) grows by
// steps of 5 cm, up to 10 m, until it can; true and the changed baseline when it fits.
bool PotrivesteLinia(CerereScara& cerere);

}  // namespace simulata
