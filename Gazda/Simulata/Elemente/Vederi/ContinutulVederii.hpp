#pragma once
// A placed drawing as the host works it out from what it shows: the source's content box, the source's own
// scale, and so the drawing's place on its layout.
//
// The content box, in the source's own metres: a story plan's elements of that story (their plan boxes); a
// section's, elevation's or interior elevation's section elements (along the marker, heights); a worksheet's
// elements; a detail or a 3D document shows a fixed box of 10 × 6 m from the origin, since the stand-in draws
// neither. A drawing maps the source's origin to its position, so that its extent on the sheet is
// position + box × ratio / S (S the source's own scale), cut to the clip polygon's box when it is cut by a frame.
#include <optional>

#include "Api/Elemente.hpp"
#include "Api/Navigator.hpp"
#include "Simulata/Model.hpp"

namespace simulata {

// The navigator item of that GUID (the Project Map's first, then the View Map's), as the host gives it.
std::optional<API_NavigatorItem> ItemulSursei(const Model& model, const GS::Guid& item);

// The content box; none when the source shows nothing or is not there.
std::optional<API_Box> ContinutulSursei(const Model& model, const API_NavigatorItem& item);

// The source's own scale, the N of 1:N: a View Map view's saved one, else its database's (a fraction taken as
// 1 / N); 100 when it has none.
double ScaraSursei(const Model& model, const API_NavigatorItem& item);

// A drawing made by the Drawing tool: its extent on the sheet, in metres.
API_Box IntindereaDesenului(const Model& model, const Element& desen);

}  // namespace simulata
