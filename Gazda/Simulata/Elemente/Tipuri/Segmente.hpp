#pragma once
// Columns' and beams' segments in the memo: those the element lists, else one of the element's own structure.
#include <optional>
#include <vector>

#include "Simulata/Elemente/Tipuri/Ajutoare.hpp"

namespace simulata::tipuri {

void UmpleSegmentele(const Element& element, const std::optional<std::vector<Segment>>& segmente, Blocuri& blocuri,
                     GSHandle& bloc);

}  // namespace simulata::tipuri
