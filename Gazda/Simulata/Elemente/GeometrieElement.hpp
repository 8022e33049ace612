#pragma once
// The stand-in host's measures of an element, worked out from its geometry: what the host's records, boxes
// and quantity calculation give where the project file sets no figure of its own, and the shapes its pictures
// draw. The kinds' own parts are in their descriptors (Elemente/Tipuri).
#include <initializer_list>
#include <optional>
#include <vector>

#include "Api/Compozite.hpp"
#include "Api/Cantitati.hpp"
#include "Api/Element.hpp"
#include "Api/Export.hpp"
#include "Simulata/Elemente/CampuriElement.hpp"
#include "Simulata/Model.hpp"

namespace simulata {

class GoluriInPereti;

// Area (always positive) and perimeter of a closed outline given without its closing point.
double AriaConturului(const std::vector<Punct>& contur);
double PerimetrulConturului(const std::vector<Punct>& contur);
double LungimeaLiniei(const std::vector<Punct>& puncte);
double Distanta(const Punct& a, const Punct& b);
bool InContur(const Punct& punct, const std::vector<Punct>& contur);
// The mean of the outline's points; the origin for none.
Punct CentrulConturului(const std::vector<Punct>& contur);

// The outline's area without its holes.
double AriaNeta(const Element& element);

// Where a straight wall's body of thickness `grosime` lies across its reference line, in metres to the left of
// the line (start towards end). The reference-line location puts a face on the line: 0 the outside face, with the
// body to the right; 1 the middle; 2 the inside face, with the body to the left. The offset (the record's and the
// project file's alike: 0 for a wall drawn on its line) moves the body from there to the left; a flipped wall
// lies mirrored across its line.
struct FetePerete {
    double stanga = 0.0;  // the body's left face
    double dreapta = 0.0;  // its right face (less than `stanga`)
};
FetePerete FetelePeretelui(const CampuriPerete& campuri, double grosime);

// The offset of a location with no offset of its own: 0 outside, half the thickness centred, the thickness inside
// (and centred for the locations the stand-in does not tell apart).
double OffsetulLocului(int linie_referinta, double grosime);

// How far the outside face lies left of the reference line, unflipped: its location's distance plus the offset.
double OffsetulPeretelui(const CampuriPerete& campuri, double grosime);

// The plan outline of a straight wall's body, four corners counter-clockwise: start right, end right, end left,
// start left; a trapezoid wall takes its end's thickness at its end; an arc wall is taken along its chord. Empty for
// a wall of no length.
std::vector<Punct> ConturulPeretelui(const Element& perete);

// A wall's reference line: its length, its direction and its normal to the left, unit long (zero for a wall of
// no length).
struct AxaPerete {
    Punct d, n;
    double lungime = 0.0;
};
AxaPerete AxaPeretelui(const Element& perete);

// A rectangle along a wall, centred across its body (as thick as at its start), `grosime` wide, from `de_la` to
// `pana_la` metres from the wall's start: what the plan and 3D draw of a wall and of its openings.
std::vector<Punct> DreptunghiPePerete(const Element& perete, double de_la, double pana_la, double grosime);

// The element's box: "cutie" when the project file sets it; else its outline and the points its kind adds
// (its position when there are none) in the plan, from its base (its story's level, its own base above it and
// a sill) up by its height (its thickness when it has none), unless its kind says otherwise.
API_Box3D CutiaElementului(const Model& model, const Element& element);

// What the box of a kind with nothing else of its own holds: a line's two ends, when it has them (not both at
// the origin).
void CapeteleInCutie(const Element& element, std::vector<Punct>& puncte);

// An object's or a lamp's outline in the plan: its size (its part's when it has none), turned by its angle about
// its placement point, which is its part's origin and may lie away from its corner.
std::vector<Punct> ColturileObiectului(const Model& model, const Element& obiect);

// What measuring an element reads besides the element itself: the model, and the doors and windows of its walls
// and zones (GoluriInPereti.hpp), worked out once for all the elements measured together.
struct Masurare {
    const Model& model;
    const GoluriInPereti& goluri;
};

// The quantities of the element's kind that `masca` asks for: those the project file sets in "cantitati", the
// others from the geometry.
void CantitatileElementului(const Masurare& masurare, const Element& element, const API_QuantitiesMask& masca,
                            API_ElementQuantity& cantitati);

// One quantity a kind measures: its mask's byte, its key in "cantitati", its value from the geometry and where
// it goes.
struct Cantitate {
    API_QuantityID id;
    const char* cheie;
    double valoare;  // from the geometry
    double* camp;
};
// Those of the list that `masca` asks for: the project file's figure when it sets one, else the geometry's.
void PuneCantitatile(const Element& element, const API_QuantitiesMask& masca, std::initializer_list<Cantitate> lista);
// A slab's, a roof's or a shell's: its top and bottom the outline's net area over `inclinare` (a roof's: the
// cosine of its pitch), its edges the perimeter by its thickness.
void CantitatilePlacii(const Element& element, const API_QuantitiesMask& masca, API_PlateQuantity& placa,
                       double inclinare);

// What the element's building-material layers share: its volume, and the area each shows in the plan.
struct VolumSiArie {
    double volum = 0.0, arie = 0.0;
};

// The element's building-material layers: "straturi_cantitati" when the project file sets them, else one per
// skin of its composite (the volume shared by thickness) or one of its own material.
std::vector<API_CompositeQuantity> StraturileElementului(const Masurare& masurare, const Element& element);

// A composite's skins from its attribute's fields ("straturi": [{"material", "grosime_m"}, ...]).
std::vector<API_CWallComponent> StraturileCompozitului(const Atribut& compozit);

// The thickness a composite gives the elements built of it: the sum of its skins, to the nanometre, so that skins
// of 0.2 and 0.1 make 0.3 and not a hair more. 0 for one without skins.
double GrosimeaCompozitului(const Atribut& compozit);

}  // namespace simulata
