#pragma once
// The pictures the host's save writes of the window in front: a PDF of a floor plan, a layout, a worksheet,
// a detail or a view's database, and a PNG of the plan or of the 3D window from its camera. Drawn from the
// model; the elements the host highlights keep their colours where the picture shows the highlight.
#include <filesystem>

#include "Export.hpp"
#include "Simulata/Model.hpp"
#include "Simulata/Ferestre/Vedere.hpp"

namespace simulata {

// False when the file could not be written.
bool DeseneazaPdf(const std::filesystem::path& cale, const Model& model, const Vedere& vedere,
                  const API_SavePars_Pdf& optiuni);
bool DeseneazaPng(const std::filesystem::path& cale, const Model& model, const Vedere& vedere,
                  const API_SavePars_Picture& optiuni);

}  // namespace simulata
