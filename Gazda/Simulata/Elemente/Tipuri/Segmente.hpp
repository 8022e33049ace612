#pragma once
// Columns' and beams' segments in the memo: those the bag lists, else one of the element's own structure.
#include "Simulata/Elemente/Tipuri/Ajutoare.hpp"

namespace simulata::tipuri {

void UmpleSegmentele(const Element& element, const CampuriCitite& campuri, Blocuri& blocuri, GSHandle& bloc);

}  // namespace simulata::tipuri
