#pragma once
// What the project keeps of a redraw's story hiding, the one record of what the redraw holds of the user's: the story,
// the hiding layer (index and name), each element the host moved there with its own layer (index and name), and how
// many the host refused to move. Kept as one add-on object per code, in a binary format of our own, versioned, so
// that Undo, Redo and a reopen change it with the project. The project file is outside input: a content is read
// whole or not at all.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Api/Elemente.hpp"
#include "surse/pdf/RefacerePdf.hpp"

namespace surse {

// A layer as the hiding found it.
struct StratParcat {
    std::int32_t index = 0;
    std::string nume;  // UTF-8, as it was named then
};

// An element the story hiding moved, with the layer it stood on before.
struct MutarePdf {
    API_Guid guid;
    std::int32_t strat = 0;
};

struct ParcarePdf {
    std::string cod;
    short etaj = 0;
    StratParcat strat_ascuns;
    std::vector<StratParcat> straturi;  // the moved elements' own layers, each index once
    std::vector<MutarePdf> mutari;      // each element once, its own layer one of `straturi`
    std::int32_t nemutate = 0;          // the elements the host refused to move
};

// The content: "KRVPARC1", a 32-bit version (2), the code, the story (16-bit), the hiding layer, the layers (a count,
// then each index and name), the moves (a count, then each GUID's 16 bytes and its layer's index), the refused count.
// Numbers are little-endian, a text is its 32-bit byte count and its UTF-8 bytes. Version 1 had no refused count.
std::string ScrieParcarea(const ParcarePdf& parcare);
// The parking the content holds, or nothing when it does not read: a version other than 1 or 2, a count or a length
// past what the content holds, bytes left over, a code no redraw could have, a name that is not UTF-8 or longer than
// a layer's name can be, a layer listed twice, a move whose layer is not listed, an element listed twice or null, a
// refused count past 2^31 - 1. A version-1 content reads as none refused.
std::optional<ParcarePdf> CitesteParcarea(std::string_view continut);

}  // namespace surse
