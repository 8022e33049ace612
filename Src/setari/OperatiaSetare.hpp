#pragma once
// The settings operation ("setare") of the change command: its two steps, each handing the operation to the
// section that `sectiune` names. Main thread.
#include <string>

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

}  // namespace setari
