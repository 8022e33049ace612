#pragma once
// One element of the model described as a JSON object: its kind, place, size, structure, its relation to the
// zones around it, its classifications and, on request, its properties and the details of doors and windows.
// The writers of the family add their members to the object that is open. Main thread; reads only.
#include <cstdint>
#include <optional>

#include "Api/Element.hpp"
#include "Api/ElementMemo.hpp"
#include "json/Raspuns.hpp"

namespace citire {

// The whole object of one element, as the next element of the open array.
void ScrieElementul(comenzi::Raspuns& lista, const API_Element& element, bool proprietati, bool tamplarie);

// The members of the kinds, into the open object.
void ScrieGeometria2D(comenzi::Raspuns& obiect, const API_Element& element);
// The memo's contours (c coordinates, s sub-polygons); the first contour's closed flag and the area come back.
void ScrieContururile(comenzi::Raspuns& obiect, const API_ElementMemo& memo, std::int32_t c, std::int32_t s,
                      bool& inchis, double& aria);
void ScrieAxaPeretelui(comenzi::Raspuns& obiect, const API_WallType& perete);
void ScrieStructura(comenzi::Raspuns& obiect, API_ModelElemStructureType structura, std::int32_t material,
                    std::optional<std::int32_t> compozit);
void ScrieStructuraSegmentului(comenzi::Raspuns& obiect, const API_Element& element, bool stalp);
void ScrieObiectul(comenzi::Raspuns& obiect, const API_ObjectType& obiect_gazda);
void ScriePozitiaTamplariei(comenzi::Raspuns& obiect, const API_Element& deschidere);
void ScrieDetaliileTamplariei(comenzi::Raspuns& obiect, const API_Element& deschidere);
void ScrieParametriiTamplariei(comenzi::Raspuns& obiect, const API_Guid& guid);
void ScrieZona(comenzi::Raspuns& obiect, const API_Element& zona);
void ScrieCutia(comenzi::Raspuns& obiect, API_ElemTypeID tip, const API_Guid& guid);
void ScrieClasificarile(comenzi::Raspuns& obiect, const API_Guid& guid);
void ScrieProprietatile(comenzi::Raspuns& obiect, const API_Guid& guid);

// The length of a polyline of n points given in a memo list numbered from 1: the sum of the straight distances
// from each point to the next (arcs as chords); 0 for fewer than 2 points or no list.
double LungimeaPoliliniei(std::int32_t n, GSHandle coordonate);

}  // namespace citire
