#include "ferestre/Aviz.hpp"

namespace ferestre {

// The badge window is not built into the add-on yet, so there is nothing to show a notice on.
void ArataAviz(const std::string&) {}

}  // namespace ferestre
