#pragma once
#include <deque>
#include <string>

#include "text/Text.hpp"

namespace ferestre {

// Shows a notice on the badge window: kept among the recent notices and shown for 12 seconds in a bubble
// above the badge while the badge is on screen. Nothing visible happens when the badge does not exist. Main
// thread.
void ArataAviz(const std::string& text);

// The recent notices, newest first, at most 8, for the host's run.
const std::deque<platforma::TextLat>& UltimeleAvize();

}  // namespace ferestre
