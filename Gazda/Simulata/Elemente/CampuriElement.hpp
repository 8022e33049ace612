#pragma once
// An element's bag (`campuri`): the fields its kind does not type yet, read by the host's element operations.
// The typed ones (walls, beams' level, stairs, arcs, circles; doors' and windows' sides, objects' and lamps'
// sizes) are in Elemente/Tipuri/CampuriTipizate.hpp. The bag's keys, by kind:
//   columns and beams (their width in "latime_m"): "segmente": [{"structura", "material"}, ...]
//          (without it one segment of the element's own structure);
//   doors and windows: "parametri" (library parameters: a number, a boolean, a text, an array of numbers, or
//          {"tip": the host's parameter type, "valoare": ...}),
//          "zone": [the GUID on the first side, the GUID on the second side] ("" for none; without it the
//          host finds the zones beside the opening);
//   hatches: "hasura" (the fill's index); polylines: "inchisa"; hatches, polylines, zones, slabs: "arce";
//   dimensions: "puncte": [{"punct": [x, y], "valoare": metres, "text": the user's text}, ...];
//   slabs and roofs: "material_lateral" (the sides' surface);
//   single-plane roofs (the pitch in `panta`): "clasa" (0 single-plane, 1 multi-plane), "pivot" (the eave line,
//          two points), "urca_stanga" (false: rises to the right of the pivot line; default true);
//   extruded shells: "inclinare_rad", "inclinare_profil_rad", "extrudare_inceput" and "extrudare_vector"
//          ([x, y, z]), "profil" (the profile's points, each contour closed), "profil_capete" (each contour's
//          last point, from 1), "profil_arce" ([[from, to, angle in radians], ...]), "profil_corp" (per point,
//          1 where the edge starting there bounds the body);
//   any element: "cutie": [xmin, ymin, zmin, xmax, ymax, zmax], "clasificari": [{"sistem", "cod", "nume"}],
//          "proprietati": [{"nume", "valoare", "implicita"}] (and the definition's "grup", "tip", "lista",
//          "calculata": Simulata/Elemente/ProprietatiElement.hpp), "cantitati": {a quantity's key: value},
//          "straturi_cantitati": [{"material", "volum_m3", "arie_proiectata_m2"}], and "numar_coordonate",
//          the count the record gives when the memo is to hold fewer coordinates than it says.
#include <optional>
#include <string>
#include <vector>

#include <rapidjson/document.h>

#include "Simulata/Model.hpp"

namespace simulata {

class CampuriCitite {
public:
    explicit CampuriCitite(const Campuri& campuri);

    const rapidjson::Value* Membru(const char* cheie) const;
    double Numar(const char* cheie, double implicit) const;
    int Intreg(const char* cheie, int implicit) const;
    bool Bool(const char* cheie, bool implicit) const;
    std::string Text(const char* cheie) const;
    // A list of [x, y] points; empty when there is none.
    std::vector<Punct> Puncte(const char* cheie) const;

private:
    rapidjson::Document document_;
};

// The same readings on any JSON value.
double NumarDin(const rapidjson::Value* valoare, double implicit);
std::string TextDin(const rapidjson::Value* valoare);
std::vector<Punct> PuncteDin(const rapidjson::Value* valoare);
const rapidjson::Value* MembruDin(const rapidjson::Value& obiect, const char* cheie);

}  // namespace simulata
