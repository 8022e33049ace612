#include "fisiere/DosarulLegat.hpp"

namespace fisiere {

// Project Info rows are not read yet, so no project counts as bound.
std::string CitesteDosarulLegat() { return {}; }

}  // namespace fisiere
