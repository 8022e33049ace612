#include "baza/PlanAprobat.hpp"

namespace modelare {

// Approved plans are not built into the add-on yet, so none is ever active.
std::string RezumaPlanulActiv() { return {}; }

bool OprestePlanul() { return false; }

}  // namespace modelare
