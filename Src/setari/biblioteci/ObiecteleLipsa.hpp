#pragma once
// The library parts the open project misses: the parts the host lists without their definition, and the
// objects, lamps, doors, windows and skylights whose part the host does not give. Main thread.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace setari {

struct ObiecteLipsa {
    std::vector<std::string> nume;          // each missing part's name once, in the order found
    std::int32_t elemente_fara_obiect = 0;  // elements whose part has no name either
    std::vector<std::string> guiduri;       // of those elements, the first 20
    // The number of missing objects: the names and the elements without object.
    std::int32_t Numar() const { return static_cast<std::int32_t>(nume.size()) + elemente_fara_obiect; }
};

// A host version (13 to 29) and how many missing names end in a space and that number, by rising version.
using VersiuniLipsa = std::map<std::int32_t, std::int32_t>;

inline constexpr std::size_t kGuiduriLipsaMaxime = 20;

// The census of the open project: every library part read once, by index (its file location given back), and
// every element of the five kinds read once, its part looked up in a cache by part index.
ObiecteLipsa CautaObiecteleLipsa();

// The versions the missing names end with.
VersiuniLipsa NumaraVersiunileLipsa(const ObiecteLipsa& lipsa);

}  // namespace setari
