#pragma once
// The settings operation ("setare") of the change command: its two steps, each handing the operation to the
// section that `sectiune` names. Main thread.
#include <string>
#include <string_view>

#include <rapidjson/document.h>

#include "setari/SchimbareSetare.hpp"

namespace setari {

// The prepare step, before consent: copies `sectiune` and `actiune` into the record, records the host's current
// story in `etaj` (kept as it was when the host gives no story settings), then returns the section's propose
// result unchanged. A name that is no section: "la setare, `sectiune` e una din: " and the names. Changes nothing
// in the model.
std::string PropuneOperatiaSetare(const rapidjson::Value& op, SchimbareSetare& schimbare);

// The run step: the section's apply result unchanged; "secțiune necunoscută" when `sectiune` names none.
std::string AplicaOperatiaSetare(const rapidjson::Value& op, SchimbareSetare& schimbare);

// Whether the section reads `strat` at its top level as a key of its own (a tool's default layer): the change
// command then neither refuses it nor applies it as the layer of new elements. Only "implicite", exactly; every
// other section, and `renovare` on any, stays refused.
inline bool StratulEAlSectiunii(std::string_view sectiune) { return sectiune == "implicite"; }

}  // namespace setari
