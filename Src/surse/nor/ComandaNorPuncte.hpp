#pragma once
// "nor_puncte": the 3D model's point clouds, listed with their extents, or sampled as a height histogram,
// horizontal slices or vertical sections, in small replies whatever the clouds' size. Only reads. Main thread.
#include <string>

#include "Api/Modeler.hpp"
#include "Api/Tipuri.hpp"

namespace surse {

// The parameters as JSON text; the reply as JSON text, or comenzi::Eroare.
std::string ComandaNorPuncte(const std::string& parametri);

// Fills `model` from the 3D window, or else through the model export; 0, or the host's code.
GSErrCode ObtineModelul3D(ModelerAPI::Model& model);

}  // namespace surse
