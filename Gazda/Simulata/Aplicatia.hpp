#pragma once
// The application the stand-in host plays: Archicad of this version and build.

namespace simulata {

inline constexpr int kVersiunePrincipala = 28;
inline constexpr int kBuild = 6100;

}  // namespace simulata
