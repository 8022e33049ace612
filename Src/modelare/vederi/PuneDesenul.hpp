#pragma once
// The change type "desen": one view of the project placed on a layout at a scale, by default in the middle of
// the sheet's free area above the title block, optionally cropped to the building, its roofs, its terrain or a
// rectangle, and checked to fit above the title block. Runs after the batch's step, in steps of its own.
#include <optional>
#include <string>
#include <vector>

#include <rapidjson/document.h>

#include "Api/Element.hpp"
#include "Api/Navigator.hpp"
#include "modelare/vederi/CutiePlan.hpp"
#include "modelare/vederi/GasesteVederea.hpp"

namespace modelare {

struct ParametriDesen {
    std::string plansa;
    CerereVedere cerere_vedere;  // the view as named
    API_NavigatorItem vedere;    // and as the navigator has it
    std::int32_t scara = 100;
    bool are_pozitie = false;
    API_Coord pozitie;  // mm on paper, from the sheet's lower left corner
    std::string decupaj;  // "acoperisuri", "teren", "cladire", or empty
    std::vector<API_Coord> colturi;  // two corners in metres, or none
    // `vedere`'s `nume` when it asks for a view of the View Map ({"tip": "vedere"}), read before the view is
    // looked for: one the same request makes earlier is named so while it is not there yet.
    std::optional<std::string> vedere_ceruta;
};

// x1, y1 (lower left) and x2, y2 (upper right), model metres.
using CutieDecupaj = CutiePlan;

// The keys in order, `vedere` as it names the view last; "" or the first refusal.
std::string CitesteParametriiDesenului(const rapidjson::Value& operatie, ParametriDesen& parametri);
// The view looked for in the navigator: "" or its refusal.
std::string GasesteVedereaDesenului(ParametriDesen& parametri);

// The box of every element of the kind the word names (roofs, the terrain's meshes, else walls), on every story,
// widened by 5 m for the terrain and 2 m otherwise; false when there is none.
bool CalculeazaDecupajul(const std::string& fel, CutieDecupaj& cutie);

}  // namespace modelare
