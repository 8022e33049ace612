#pragma once
// The parameters of the two stair operations ("scara_forma": a flight along a line of straight segments;
// "scara_spirala": a helical flight about a centre), read and checked key by key in a fixed order, the first
// fault given as one Romanian sentence that names its key. The describe and the run step read them with the same
// function, so what the user consents to is what is built. Main thread.
#include <cstdint>
#include <string>
#include <vector>

#include <rapidjson/document.h>

#include "Api/Element.hpp"
#include "json/NumarDeEtaj.hpp"

namespace modelare {

struct ParametriScara {
    std::vector<API_Coord> puncte;  // the given line, from the foot to the head, metres
    std::vector<double> arce;       // per segment from the first, radians, counter-clockwise positive; 0 straight
    double latime = 0.0;            // 0: the Stair tool's width
    double inaltime = 0.0;          // 0: the Stair tool's height
    double treapta = 0.0;           // the going on the walking line; 0: not given
    std::int32_t contratrepte = 0;  // 0: not given
    std::string cotitura;           // "", "podest" or "balansat"
    std::string linia = "ax";       // where the given line lies across the flight: "ax", "stanga" or "dreapta"
    citire::NumarDeEtaj etaj_cerut;  // the story as given
    short etaj = 0;                  // and as the project has it
    std::string refuz;               // a fault told once the story is found: a spiral's flight too wide
};

struct ParametriSpirala {
    API_Coord centru;
    double raza = 0.0;     // of the flight's axis, metres
    double unghi = 360.0;  // degrees the stair turns
    double de_la = 0.0;    // degrees from the x axis where it starts
    bool orar = false;
};

// `puncte`, `cotitura`, `linia`, then the dimensions.
std::string CitesteScaraForma(const rapidjson::Value& operatie, ParametriScara& p);
// `centru`, `raza`, `unghi` (required: a stair cannot turn a whole circle onto itself), `de_la`, `sens`, the
// dimensions, the width against the radius (its refusal kept in `refuz`); then the line: two points on the circle
// and one arc.
std::string CitesteScaraSpirala(const rapidjson::Value& operatie, ParametriScara& p, ParametriSpirala& s);
// `latime`, `inaltime`, `treapta`, `contratrepte`, `etaj` as given.
std::string CitesteDimensiunileScarii(const rapidjson::Value& operatie, ParametriScara& p);
// The story looked up in the project, then `refuz`: "" or the first refusal.
std::string RezolvaScara(ParametriScara& p);

// The given line's length: chords, and arcs along their curve.
double LungimeaLiniei(const ParametriScara& p);

}  // namespace modelare
