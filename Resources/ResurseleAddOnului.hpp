#pragma once
// The add-on's own resources, compiled into the add-on file.
#include "Api/Resurse.hpp"

namespace resurse {

inline constexpr short kNumeSiDescriere = 32000;
inline constexpr short kMeniu = 32500;
inline constexpr short kInterfata = 18000;
inline constexpr short kDialogConectare = 32600;
inline constexpr short kDialogPaleta = 32700;
inline constexpr short kIdentificator = RS::kResursaMdid;

const ResurseModul& ResurseleAddOnului();

}  // namespace resurse
