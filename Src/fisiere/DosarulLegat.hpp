#pragma once
// The binding of the open project to a folder of the service, kept in a Project Info row. Main thread.
#include <string>

namespace fisiere {

// The folder code bound to the open project, "" when none.
std::string CitesteDosarulLegat();

}  // namespace fisiere
