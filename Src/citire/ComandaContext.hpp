#pragma once
#include <string>

namespace citire {

// "context": the open project, its bound folder, the current story, the window in front and the selection.
// Reads no parameters and never fails.
std::string ComandaContext(const std::string& parametri);

}  // namespace citire
