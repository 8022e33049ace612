#pragma once
// The drawing categories of a PDF redraw: each a layer found by name or made, a pen nearest to its colour and
// width, and the dashed line type when asked. Read with the batch; made in the batch's undo step, on the main thread.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "json/CitireOperatie.hpp"
#include "surse/pdf/CreioanePdf.hpp"
#include "surse/pdf/RefacerePdf.hpp"

namespace surse {

// The most bytes of `strat` a layer's name takes, cut on a whole character.
inline constexpr std::size_t kMaximNumeStrat = 250;

// The categories of the batch's `categorii` (a list; anything else brings none), appended to `cerute`. A layer name
// with a hidden character refuses the reader ("`strat` are caractere de control sau de direcție"); a category
// without `id` or `strat` sets `refuz` to "o categorie fără `id` sau `strat`" (the first such), which the batch
// refuses in its drawing's step.
void CitesteCategoriilePdf(comenzi::CitireOperatie& lot, std::vector<CategorieCerutaPdf>& cerute, std::string& refuz);

// Makes every category into `facute` (replacing one of the same id), its layer the one its name finds or made
// under it (HotarasteNumele: never a twin of a layer the project has): "" when every one was made, else the
// refusal of a name ("categoria <id>: ...": white space at its ends, a name only look-alikes answer to) or the
// host's refusal of a layer. The caller keeps them only when all were made. With `fa` false nothing is made: the
// names alone are decided, so that a batch refuses its own input before it changes anything.
std::string FaCategoriilePdf(const std::vector<CategorieCerutaPdf>& cerute, std::map<std::int32_t, CategoriePdf>& facute,
                             PaletaPdf& paleta, bool fa = true);

// The categories as this batch finds them: each layer and dashed line type by its GUID, at the index it has now. One
// whose layer is gone leaves `categorii` for `categorii_amanate`, to be made again by its name with this batch's; a
// dashed line type gone is chosen again.
void ReiaCategoriilePdf(RefacerePdf& refacere);

// A line type as a category holds it.
struct LiniePdf {
    std::int32_t index = 1;
    API_Guid guid;
};
// The first line type whose name, lower-cased in ASCII, holds "dash" or "ntrerup"; the first line type when none does.
LiniePdf AlegeLiniaIntrerupta();

// The text with the ASCII capitals made small; every other byte as it was.
std::string InLitereMici(std::string_view text);

}  // namespace surse
