#pragma once
// The heights and elevations a story may take, in metres: those of a building, so that no number the host cannot
// save reaches a story, by its height or by its level. The stories section, the story operation and a transfer
// file's stories hold to the same.

namespace setari {

// A centimetre at least: a story of a vanishing height leaves the one above it at its own level (6 + 1e-16 is 6),
// and a project whose stories do not rise does not save.
inline constexpr double kInaltimeaMinimaEtajului = 0.01;

inline bool InaltimeaEtajuluiEBuna(double inaltime) { return inaltime >= kInaltimeaMinimaEtajului && inaltime <= 50.0; }

// Whether a story from level `jos` up to the next story's level `sus` keeps that least height: a centimetre as the
// numbers of two levels give it (6.01 - 6 falls a hair short of 0.01).
inline bool CoteleLasaEtajul(double jos, double sus) { return sus - jos >= kInaltimeaMinimaEtajului - 1e-9; }

inline bool CotaEtajuluiEBuna(double cota) { return cota >= -500.0 && cota <= 5000.0; }

// The height the host gives a story when none is given: a transfer file's story without one, and the highest story
// of a project, whose own height the story settings do not tell.
inline constexpr double kInaltimeaImplicitaEtajului = 3.0;

}  // namespace setari
