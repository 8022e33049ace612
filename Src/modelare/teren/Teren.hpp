#pragma once
// The table operation "teren": one terrain mesh from a topographic survey of points with heights, over the
// points' convex hull or over an outline given in `contur`, whose corner heights are then taken from the nearest
// survey points. The survey points inside the outline become level points of the mesh, so its surface passes
// through them. Main thread.
#include <cstddef>
#include <string>
#include <vector>

#include <rapidjson/document.h>

#include "Api/IntrarePunct.hpp"
#include "json/NumarDeEtaj.hpp"
#include "modelare/motor/Operatie.hpp"

namespace modelare {

// The survey's bounds: fewer points make no surface; the list is counted against the most before a point is read.
inline constexpr std::size_t kMinimPuncteTeren = 3;
inline constexpr std::size_t kMaximPuncteTeren = 5000;

// The operation's keys once read and checked.
struct ParametriTeren {
    std::vector<API_Coord3D> puncte;  // the survey, in the order given; z above the story
    std::vector<API_Coord> contur;    // the outline's corners as given; empty without `contur`
    citire::NumarDeEtaj etaj_cerut;   // the story as given
    short etaj = 0;                   // and as the project has it
};

// The mesh's outline: its corners with their heights in outline order, and the survey points inside it, in the
// survey's order.
struct ConturTeren {
    std::vector<API_Coord3D> colturi;
    std::vector<API_Coord3D> interioare;
};

// Reads and checks what the operation says; "" when valid, else the first refusal.
std::string CitesteTerenul(const rapidjson::Value& operatie, ParametriTeren& p);
// Looks the story up in the project: "" or its refusal.
std::string RezolvaTerenul(ParametriTeren& p);

// The outline and the interior points: the hull of the survey, or the given outline with each corner's height
// weighted from the nearest survey points by the inverse square of their distance.
ConturTeren ConturulTerenului(const ParametriTeren& p);

// The hull's corners, as indices into `puncte`, counter-clockwise from the point of smallest x (smallest y among
// equals); points on a straight stretch of it are not corners. n log n.
std::vector<std::size_t> InfasuratoareaConvexa(const std::vector<API_Coord3D>& puncte);

// Checks the operation and writes its sentence and story; changes nothing.
std::string DescrieTeren(const rapidjson::Value& operatie, Schimbare& schimbare);

// Makes the mesh and lists it in `noi`.
std::string ExecutaTeren(const rapidjson::Value& operatie, Schimbare& schimbare);

}  // namespace modelare
