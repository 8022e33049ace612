#pragma once
// The stand-in host's measures of an element, worked out from its geometry: what the host's records, boxes
// and quantity calculation give where the project file sets no figure of its own.
#include <vector>

#include "Compozite.hpp"
#include "Cantitati.hpp"
#include "Element.hpp"
#include "Export.hpp"
#include "Simulata/CampuriElement.hpp"
#include "Simulata/Model.hpp"

namespace simulata {

// Area (always positive) and perimeter of a closed outline given without its closing point.
double AriaConturului(const std::vector<Punct>& contur);
double PerimetrulConturului(const std::vector<Punct>& contur);
double LungimeaLiniei(const std::vector<Punct>& puncte);
double Distanta(const Punct& a, const Punct& b);
bool InContur(const Punct& punct, const std::vector<Punct>& contur);

// The outline's area without its holes.
double AriaNeta(const Element& element);

API_Box3D CutiaElementului(const Model& model, const Element& element, const CampuriCitite& campuri);

// The quantities of the element's kind that `masca` asks for: those the project file sets in "cantitati", the
// others from the geometry.
void CantitatileElementului(const Element& element, const CampuriCitite& campuri, const API_QuantitiesMask& masca,
                            API_ElementQuantity& cantitati);

// The element's building-material layers: "straturi_cantitati" when the project file sets them, else one per
// skin of its composite (the volume shared by thickness) or one of its own material.
std::vector<API_CompositeQuantity> StraturileElementului(const Model& model, const Element& element,
                                                         const CampuriCitite& campuri);

// A composite's skins from its attribute's fields ("straturi": [{"material", "grosime_m"}, ...]).
std::vector<API_CWallComponent> StraturileCompozitului(const Atribut& compozit);

}  // namespace simulata
