#pragma once
#include <string>

namespace ferestre {

// Shows a notice on the badge window: kept among the recent notices and shown in a bubble while the
// badge is on screen. Nothing visible happens when the badge does not exist. Main thread.
void ArataAviz(const std::string& text);

}  // namespace ferestre
