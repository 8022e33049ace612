#pragma once
// What the project keeps of a redraw's story hiding, the one record of what the redraw holds of the user's: the story
// (its index, and its id and name), the hiding layer (index, GUID and name), each element the host moved there with its
// own layer (index, GUID and name), and how many the host refused to move. Kept as one add-on object per code, in a
// binary format of our own, versioned, so that Undo, Redo and a reopen change it with the project. The project file
// is outside input: a content is read whole or not at all.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Api/Elemente.hpp"
#include "surse/pdf/RefacerePdf.hpp"

namespace surse {

// A layer as the hiding found it. The host renumbers nothing, but gives a deleted layer's index to a new one: the GUID
// is what names it. A parking of an earlier format has none (null).
struct StratParcat {
    std::int32_t index = 0;
    API_Guid guid;
    std::string nume;  // UTF-8, as it was named then
};

// An element the story hiding moved, with the layer it stood on before.
struct MutarePdf {
    API_Guid guid;
    std::int32_t strat = 0;
};

// The format's versions: 1 without the refused count, 2 with it, 3 with the story's id and name and each layer's GUID.
inline constexpr std::uint32_t kVersiuneaParcarii = 3;

struct ParcarePdf {
    std::uint32_t versiune = kVersiuneaParcarii;  // the format it was read in, and is written back in
    std::string cod;
    short etaj = 0;         // the story's index then
    short etaj_id = 0;      // the host's id of the story; 0 in an earlier format
    std::string etaj_nume;  // UTF-8; empty in an earlier format
    StratParcat strat_ascuns;
    std::vector<StratParcat> straturi;  // the moved elements' own layers, each index once
    std::vector<MutarePdf> mutari;      // each element once, its own layer one of `straturi`
    std::int32_t nemutate = 0;          // the elements the host refused to move
};

// The content: "KRVPARC1", a 32-bit version, the code, the story (16-bit index; from version 3 its 16-bit id and its
// name), the hiding layer, the layers (a count, then each), the moves (a count, then each GUID's 16 bytes and its
// layer's index), the refused count (from version 2). A layer is its index, from version 3 its GUID's 16 bytes, and
// its name. Numbers are little-endian, a text is its 32-bit byte count and its UTF-8 bytes. Written in the parking's
// own version, so that what an earlier format held is never given ids it did not have.
std::string ScrieParcarea(const ParcarePdf& parcare);
// The parking the content holds, or nothing when it does not read: a version other than 1 to 3, a count or a length
// past what the content holds, bytes left over, a code no redraw could have, a name that is not UTF-8 or longer than
// a layer's or a story's name can be, a layer listed twice, a move whose layer is not listed, an element listed twice
// or null, a refused count past 2^31 - 1. A version-1 content reads as none refused.
std::optional<ParcarePdf> CitesteParcarea(std::string_view continut);

}  // namespace surse
