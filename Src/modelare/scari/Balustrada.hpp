#pragma once
// The table operation "balustrada": a railing of the Railing tool along points (open or closed, at a height above
// its story), or one on each chosen side of an existing stair, along the stair's side lines and rising with its
// treads. A railing on a stair is made from the stair's geometry as it is: it is not tied to the stair. Main
// thread.
#include <string>
#include <vector>

#include <rapidjson/document.h>

#include "Api/Element.hpp"
#include "json/NumarDeEtaj.hpp"
#include "modelare/motor/Operatie.hpp"

namespace modelare {

struct ParametriBalustrada {
    std::vector<API_Coord> puncte;
    bool inchis = false;
    double la_cota = 0.0;
    bool are_cota = false;
    citire::NumarDeEtaj etaj_cerut;  // the story as given
    short etaj = 0;                  // and as the project has it
    API_Guid scara;  // null: along `puncte`
    bool stanga = true;
    bool dreapta = true;
};

// One side of a stair: its points in the model's plan and the height of the flight at each, from the stair's base.
struct MargineScara {
    std::vector<API_Coord> puncte;
    std::vector<double> inaltimi;
};

std::string CitesteBalustrada(const rapidjson::Value& operatie, ParametriBalustrada& p);
// The story of a railing along `puncte` looked up in the project: "" or its refusal.
std::string RezolvaBalustrada(ParametriBalustrada& p);

// The stair's two sides (left, right, looking up), its story and its total height; "" when read.
std::string CitesteMarginileScarii(const API_Guid& scara, MargineScara& stanga, MargineScara& dreapta, short& etaj,
                                   double& inaltime);

// The offset from the memo's coordinates to the model's on one axis, from the memo's extent [a, b] and the 3D box's
// [c, d]: the two estimates' mean when they agree, else the one not taken from a coordinate near the memo's origin.
double AlegeDecalajul(double a, double b, double c, double d);

// The height of the flight beside point `p`: the walking line's flight length up to the nearest point of it, over
// all its flights, times the total height; landings keep the height they start at.
double InaltimeaPeLinie(const std::vector<API_Coord>& linie, const std::vector<bool>& zboruri, double H,
                        const API_Coord& p);

// One railing along `puncte` (with a height per point when given); two tries, the second with a node per point
// and a segment per side. Its GUID into `noi`; "" on success.
std::string CreeazaBalustrada(const std::vector<API_Coord>& puncte, const std::vector<double>& inaltimi, short etaj,
                              bool are_cota, double la_cota, Schimbare& schimbare);

}  // namespace modelare
