#pragma once
// "parcela": finds a cadastral parcel in the project's own drawing by its number and, optionally, its locality,
// marks the best contours and zooms the plan to them, and answers with every parcel found. Main thread.
#include <string>

#include "Api/Tipuri.hpp"

namespace surse {

// The parameters as JSON text; the reply as JSON text, or comenzi::Eroare.
std::string ComandaParcela(const std::string& parametri);

// The host's zoom of the current window to the box; the host's code.
GSErrCode ZoomPeCutie(double xmin, double ymin, double xmax, double ymax);

}  // namespace surse
