#pragma once
// A change request announced in the assistant's chat instead of asked in a dialog: stored as a proposal the
// user approves there, its elements highlighted in yellow; nothing in the model changes. Main thread.
#include <string>
#include <vector>

#include <rapidjson/document.h>

#include "modelare/motor/Operatie.hpp"

namespace modelare {

// The proposal's kind in the store.
inline constexpr char kFelPropunere[] = "modifica";

// Stores the request (`operatii`, `cererea_omului`) and answers with the proposal's identifier.
std::string PropuneInChat(const std::vector<Operatie>& operatii, const rapidjson::Value& operatii_json,
                          const std::string& cererea_omului, const std::string& motiv_plan);

// What the approved proposal runs: the stored payload's checks against the operations prepared again. ""
// when they are the ones the user saw, each operation then bound to the digest of the file or source it read
// when proposed; else the error that stops the command before anything changes.
std::string VerificaPropunerea(const rapidjson::Value& continut, std::vector<Operatie>& operatii);

}  // namespace modelare
