#pragma once
// Names of the project's attributes, as the read commands write them. Main thread.
#include <cstdint>
#include <string>

#include "Api/Element.hpp"

namespace citire {

// Attribute types the read commands name.
inline constexpr short kAtributStrat = 1;
inline constexpr short kAtributHasura = 3;
inline constexpr short kAtributCompozit = 4;
inline constexpr short kAtributSuprafata = 5;
inline constexpr short kAtributCategorieZona = 7;
inline constexpr short kAtributMaterial = 12;

// The attribute's name in UTF-8; "" when the host refuses.
std::string NumeleAtributului(short tip, std::int32_t index);

// The name of the zone's category; "" when the host refuses.
std::string NumeleCategorieiZonei(const API_Element& zona);

}  // namespace citire
