#pragma once
// What belongs to an element goes where it goes: the openings in a wall, an object placed on another element,
// to any depth, by the owner each keeps (Element::proprietar).
#include <unordered_set>

#include "Simulata/Model.hpp"

namespace simulata {

using MultimeGuid = std::unordered_set<GS::Guid, GS::GuidHash>;

// Adds to `elemente` every element of the model that belongs, at any depth, to one already in it.
void AdaugaCeLeApartine(const Model& model, MultimeGuid& elemente);

// Takes the elements of `sterse` out of the model, and out of the relations other elements keep with them (an
// opening's zones on either side, which the host then works out again from the plan).
void StergeElementele(Model& model, const MultimeGuid& sterse);

}  // namespace simulata
