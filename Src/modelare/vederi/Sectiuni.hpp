#pragma once
// The change types "sectiune", "fatada" and "fatade": section and elevation markers drawn into the plan, each
// making a view the Navigator lists. They run inside the batch's undo step.
#include <string>

#include <rapidjson/document.h>

#include "Api/Element.hpp"
#include "json/NumarDeEtaj.hpp"
#include "modelare/vederi/CutiePlan.hpp"

namespace modelare {

// A marker's line as read: the view looks to the left of the direction from the first end to the second ("dreapta"
// swaps the ends), `adancime` metres far.
struct LinieSectiune {
    double x1 = 0.0, y1 = 0.0, x2 = 0.0, y2 = 0.0;
    double adancime = 20.0;
    std::string nume;  // at most 120 bytes
    std::string id;    // at most 30 bytes
    citire::NumarDeEtaj etaj_cerut;  // the story as given
    short etaj = 0;                  // and as the project has it
};

// The building's plan box for `fatade`, and the elements that gave it.
struct CutiaCladirii : CutiePlan {
    std::int32_t numar = 0;
};

// The line's members as given, the story among them; "" or the first refusal.
std::string CitesteLiniaSectiunii(const rapidjson::Value& operatie, LinieSectiune& linie);
// The story looked up in the project: "" or its refusal.
std::string RezolvaLiniaSectiunii(LinieSectiune& linie);

// "Secțiune „A-A” (S1): linia (0,00; 0,00) → (10,00; 0,00), vede 20,00 m la stânga ei; apare în Navigator".
std::string DescrieLiniaSectiunii(const std::string& fel, const LinieSectiune& linie);

// `departare` (kept when absent), the building's box over walls, slabs, roofs, columns, curtain walls and
// shells, and the story; "" or the refusal.
std::string PregatesteFatadele(const rapidjson::Value& operatie, double& departare, short& etaj, CutiaCladirii& cutie);

// One marker of the kind (25 or 33) with its view; "" and its GUID, or the refusal (logged).
std::string CreeazaSectiunea(API_ElemTypeID fel, const API_Coord& capat1, const API_Coord& capat2, double adancime,
                             const std::string& nume, const std::string& id, short etaj, API_Guid& guid);

}  // namespace modelare
