#pragma once
// The skins of a composite and whether an object belongs to another element. Main thread.
#include <cstdint>
#include <vector>

#include "Api/Elemente.hpp"

namespace citire {

struct StratCompozit {
    std::int32_t material = 0;  // the building material's index
    double grosime = 0.0;       // metres
};

// In the composite's order; empty when the attribute or its definition cannot be read.
std::vector<StratCompozit> CitesteStraturileCompozitului(std::int32_t index);

// True only for an object (type 6) that the host gives whole with an owner.
bool EsteObiectAtasat(const API_Guid& guid, API_ElemTypeID tip);

}  // namespace citire
