#pragma once
// A short text the page keeps across its own reloads (the chat it was in), for the whole run of the host.
#include <string>

namespace paleta {

// Keeps the first 64 bytes of the text, cut at a character boundary; always true.
bool TineConversatia(const std::string& text);
const std::string& ConversatiaTinuta();

}  // namespace paleta
