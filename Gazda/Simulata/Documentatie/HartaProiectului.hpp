#pragma once
// The navigator's two maps as the stand-in host builds them: the Project Map made from the stories and the
// documentation's databases, the View Map as the model keeps it.
#include <vector>

#include "Api/Navigator.hpp"
#include "Simulata/Model.hpp"

namespace simulata {

// The roots of the two maps.
GS::Guid RadacinaHartii(API_NavigatorMapID harta);

// The Project Map's items under its root, in the navigator's order: the stories, the sections, elevations,
// interior elevations, details and worksheets, and the generic perspective.
std::vector<API_NavigatorItem> ItemiiHartiiProiectului(const Model& model);

// A View Map item as the host gives it among its parent's children (map number not filled in).
API_NavigatorItem ItemDinViewMap(const Model& model, const ItemViewMap& item);

// The View Map item of that GUID, or null.
const ItemViewMap* CautaInViewMap(const std::vector<ItemViewMap>& items, const GS::Guid& guid);

}  // namespace simulata
