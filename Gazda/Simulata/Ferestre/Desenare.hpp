#pragma once
// The pictures the host's save writes of the window in front: a PDF of a floor plan, a layout, a worksheet,
// a detail or a view's database, and a PNG of the plan or of the 3D window from its camera. Drawn from the
// model. The elements the host highlights show in their highlight's colours in every picture of a model window,
// as the window shows them; only the drawings placed on a layout leave the highlight out.
#include <filesystem>

#include "Api/Export.hpp"
#include "Simulata/Model.hpp"
#include "Simulata/Vedere.hpp"

namespace simulata {

// False when the file could not be written.
bool DeseneazaPdf(const std::filesystem::path& cale, const Model& model, const Vedere& vedere,
                  const API_SavePars_Pdf& optiuni);
// The PNG follows its options: the 3D window's 2D view (its floor plan), the picture cut to the drawing, and the
// selection's highlight kept (the selected elements in the selection's colour, over their highlight); it is
// true colour, which leaves dithering nothing to do.
bool DeseneazaPng(const std::filesystem::path& cale, const Model& model, const Vedere& vedere,
                  const API_SavePars_Picture& optiuni);

}  // namespace simulata
