#pragma once
// The documentation's commands: the layouts' and worksheets' lists, the layouts in depth with the views, and
// the exports of layouts, a story's plan, a worksheet or detail and the 3D window. Main thread.
#include <string>

namespace citire {

// "planse": the layouts with their identifiers. Never fails.
std::string ComandaPlanse(const std::string& parametri);
// "foi": the details and worksheets. Never fails.
std::string ComandaFoi(const std::string& parametri);
// "planse_detalii": the layouts (all, or those of `planse`) with sheet, master and drawings, then the views.
std::string ComandaPlanseDetalii(const std::string& parametri);
// "ia_planse": layouts as PDF files in the export folder, at most 20.
std::string ComandaIaPlanse(const std::string& parametri);
// "plan_etaj": a story's plan as PDF, and an image of the building on it.
std::string ComandaPlanEtaj(const std::string& parametri);
// "foaie": a worksheet or a detail as PDF.
std::string ComandaFoaie(const std::string& parametri);
// "vedere_3d": the 3D window as PNG, from the user's camera or from a compass side.
std::string ComandaVedere3d(const std::string& parametri);

}  // namespace citire
