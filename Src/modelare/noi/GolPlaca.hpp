#pragma once
// The table operation "gol_placa": a new opening cut into an existing slab, kept by the host as one more hole
// contour of the slab's polygon; the slab is changed in place and no element is made. The slab is named by its
// GUID or found on a story as the one whose outer contour holds a point. Main thread.
#include <string>
#include <vector>

#include <rapidjson/document.h>

#include "Api/Element.hpp"
#include "json/NumarDeEtaj.hpp"
#include "modelare/motor/Operatie.hpp"

namespace modelare {

// What the operation says, read whole before the host is asked for the slab.
struct ParametriGolPlaca {
    std::vector<API_Coord> puncte;  // the opening's corners in order (metres, 3 to 400), the contour closed implicitly
    std::string guid;               // the slab's; "" when not given
    bool are_punct = false;         // `punct_in_placa` read as a point
    API_Coord punct_in_placa;
    citire::NumarDeEtaj etaj;
};

// Reads every key; "" when `puncte` is valid, else the reader's refusal. The slab's keys are checked when it is
// looked for.
std::string CitesteGolPlaca(const rapidjson::Value& operatie, ParametriGolPlaca& p);

// The slab to cut: by `guid` (its own story), else the first slab of the story (`etaj`, the current one by
// default) whose outer contour holds `punct_in_placa`. "" when found; the story is given out as soon as it is
// known, also when no slab holds the point.
std::string GasestePlacaGolului(const ParametriGolPlaca& p, API_Guid& placa, short& etaj);

// Checks that the opening lies inside the slab and meets none of its holes, corner by corner; writes the
// sentence and the slab's story. Changes nothing.
std::string DescrieGolPlaca(const rapidjson::Value& operatie, Schimbare& schimbare);

// Adds the opening to the slab's polygon as a hole running against its outline, its edges cut and faced as the
// slab's first edge, its vertices numbered above the slab's highest ID; lists the slab in `noi`.
std::string ExecutaGolPlaca(const rapidjson::Value& operatie, Schimbare& schimbare);

}  // namespace modelare
