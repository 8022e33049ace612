#pragma once
// The host's save of the open project into another file: as a template, after which the open project is that
// file, as after Save As; or for an older host (25, 26 or 27), as a project file or as an archive that lists
// the library parts the project uses.
#include <cstdint>

#include "Api/Tipuri.hpp"
#include "Simulata/Proiectul.hpp"
#include "text/Text.hpp"

namespace simulata {

// True for the file kinds this save writes.
bool EsteSalvareDeProiect(std::int32_t tip);

// Writes the open project as `tip` at `cale` (a full host path): NoError, or the host's refusal.
GSErrCode SalveazaProiectulCa(Proiectul& proiect, std::int32_t tip, const platforma::TextLat& cale);

}  // namespace simulata
