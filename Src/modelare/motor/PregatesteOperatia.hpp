#pragma once
// Preparation: one entry of a change request checked and described, and what its run needs read from the
// model, before anything changes. Main thread; never changes the model.
#include <string>
#include <string_view>

#include <rapidjson/document.h>

#include "modelare/motor/Operatie.hpp"

namespace modelare {

// The refusal of `strat` and `renovare` on a change that makes no new elements.
inline constexpr std::string_view kStratDoarPeElementeNoi =
    "`strat` și `renovare` merg doar pe elementele noi (perete, pereti, usa, fereastra, incapere, placa...)";

// "" when the entry is valid, its `Operatie` filled; else the Romanian error text.
std::string PregatesteOperatia(const rapidjson::Value& intrare, Operatie& operatie);

// The type dispatch alone, without the new elements' `strat` and `renovare`.
std::string PregatesteDupaTip(const rapidjson::Value& intrare, Operatie& operatie);

}  // namespace modelare
