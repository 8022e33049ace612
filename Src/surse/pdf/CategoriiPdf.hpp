#pragma once
// The drawing categories of a PDF redraw: each a layer found by name or made, a pen nearest to its colour and
// width, and the dashed line type when asked. Main thread, inside the batch's undo step.
#include <map>
#include <string>
#include <string_view>

#include <rapidjson/document.h>

#include "surse/pdf/CreioanePdf.hpp"
#include "surse/pdf/RefacerePdf.hpp"

namespace surse {

// The most bytes of `strat` a layer's name takes, cut on a whole character.
inline constexpr std::size_t kMaximNumeStrat = 250;

// Reads every category of the array into `citite` (replacing one of the same id): "" when every one was read,
// else the first failure's message ("o categorie fără `id` sau `strat`", or a layer the host would not make).
// The caller keeps them only when the whole list was read.
std::string CitesteCategoriilePdf(const rapidjson::Value& categorii, std::map<std::int32_t, CategoriePdf>& citite,
                                  PaletaPdf& paleta);

// The first line type whose name, lower-cased in ASCII, holds "dash" or "ntrerup"; 1 when none does.
std::int32_t AlegeLiniaIntrerupta();

// The text with the ASCII capitals made small; every other byte as it was.
std::string InLitereMici(std::string_view text);

}  // namespace surse
