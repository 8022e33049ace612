#include "ferestre/Aviz.hpp"

// The badge window is not built into the add-on yet, so there is nothing to show a notice on.
void ArataAviz(const std::string&) {}
