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
// host's refusal of a layer. The caller keeps them only when all were made.
std::string FaCategoriilePdf(const std::vector<CategorieCerutaPdf>& cerute, std::map<std::int32_t, CategoriePdf>& facute,
                             PaletaPdf& paleta);

// The first line type whose name, lower-cased in ASCII, holds "dash" or "ntrerup"; 1 when none does.
std::int32_t AlegeLiniaIntrerupta();

// The text with the ASCII capitals made small; every other byte as it was.
std::string InLitereMici(std::string_view text);

}  // namespace surse
