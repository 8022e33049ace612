#pragma once
// What a dimension chain's operation says, read and checked: the chain through points the assistant gives
// (static) or through the ends of walls' reference lines (tied to the walls), the point its dimension line passes
// through and the line's direction. The points are sorted along the direction and those that fall in one place
// on it merged. Main thread (the walls are read from the host).
#include <string>
#include <vector>

#include <rapidjson/document.h>

#include "Api/Element.hpp"
#include "json/NumarDeEtaj.hpp"
#include "model/CitesteListaElemente.hpp"

namespace modelare {

// Two points closer than this along the dimension line are one (m).
inline constexpr double kAcelasiLocPeCota = 0.001;
// The most points a chain of `cota` holds once merged.
inline constexpr std::size_t kCelMultPuncteLant = 200;

struct ParametriLant {
    std::vector<API_Coord> puncte;    // sorted along the direction and merged
    std::vector<API_Element> pereti;  // the walls a tied chain follows, whole; empty for a static chain
    API_Coord pozitie;                // a point of the dimension line
    API_Coord versor{1.0, 0.0};       // the line's direction, unit long
    std::string directie;             // `directie` as given; "aliniat" when absent or empty
    bool pe_pereti = false;           // the operation names walls (`guiduri` or `selectia`), not points
    ElementeNumite numite;            // those walls as named
    citire::NumarDeEtaj etaj_cerut;   // the story as given, for a static chain
    short etaj = 0;                   // and as the project has it, or the walls' story
    std::string refuz;                // the direction's refusal, told once the walls or the story are found
    bool Legat() const { return !pereti.empty(); }
};

// (dx, dy) made unit long; (1, 0) for a difference shorter than 1e-9.
API_Coord Versorul(double dx, double dy);

// The walls of `guiduri` and the selection as named, found (GasesteElementele) and each read whole, in the list's
// order; an element that is not a wall, or whose record the host does not give, refuses the list.
std::string GasestePeretii(const ElementeNumite& numite, std::vector<API_Element>& pereti);

// The chain of a `cota` operation as it says it, its walls named but not yet found: "" or the first refusal of its
// position, direction, points; the direction's word is refused later, in `refuz`.
std::string CitesteParametriiLantului(const rapidjson::Value& operatie, ParametriLant& lant);
// The walls (GasestePeretii) or the story looked up, then the points sorted and merged along the direction: "" and
// `lant`, else the first refusal.
std::string RezolvaLantul(ParametriLant& lant);
// Both, in the order the keys have always been checked.
std::string PregatesteLantul(const rapidjson::Value& operatie, ParametriLant& lant);

// Sorts the points along `directie` by their projection from `referinta` (ties keep their order) and keeps the
// first and every one that lies more than kAcelasiLocPeCota beyond the last one kept.
void SorteazaSiContopeste(std::vector<API_Coord>& puncte, const API_Coord& referinta, const API_Coord& directie);

}  // namespace modelare
