#pragma once
#include <string>

namespace paleta {

// Binds the open project to the service's folder `cod` ("" unbinds): the service is told first, then the
// code is written into the project. {"ok":true,"project_info":true} when both took it; "project_info"
// false with the project's reason when only the service did; an error object "dosar" otherwise. Main thread.
std::string LeagaDosarDinPagina(const std::string& cod);

}  // namespace paleta
