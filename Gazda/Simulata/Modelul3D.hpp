#pragma once
// The 3D model the host's modeler hands out: the floor plan's elements that show in 3D, in the model's order,
// each with its point clouds. A library object that names a point file (its "nor") carries one cloud read from
// that file, an ASCII list of points "x y z [r g b]" (metres, colours 0 to 255) beside the project file, placed
// at the object's position and its story's level; a test may give an element further clouds of its own. Every
// request for a cloud's points and every release of them is counted.
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "Api/GS/Guid.hpp"
#include "Api/Modeler.hpp"
#include "Simulata/Model.hpp"

namespace simulata {

// A cloud as the host keeps it: `numar` packed points of 16 bytes at `octeti` (which frees them as it was made
// to), and the transformation from its data to the model.
struct NorGazda {
    std::shared_ptr<const unsigned char> octeti;
    std::uint32_t numar = 0;
    PC::Matrix matrice;
};

// The requests for points and their releases, over every cloud the host handed out.
struct ContorNori {
    std::uint64_t cereri = 0;
    std::uint64_t eliberari = 0;
};

// The clouds tests give to elements, by the element's GUID, after those of its point file.
using NoriAdaugati = std::map<GS::Guid, std::vector<NorGazda>>;

// The cloud in points of 16 bytes from a list of points (x, y, z and a colour 0xRRGGBB).
struct PunctNor {
    float x = 0.0f, y = 0.0f, z = 0.0f;
    std::uint32_t culoare = 0;
};
static_assert(sizeof(PunctNor) == 16);
NorGazda NorDinPuncte(std::vector<PunctNor> puncte, const PC::Matrix& matrice = {});

// The points of a point file; false when it cannot be read or a line is not "x y z" or "x y z r g b".
bool CitestePuncteleNorului(const platforma::TextLat& cale, std::vector<PunctNor>& puncte);

// The model as the modeler gives it, for the open project: its floor plan's elements of the kinds for which
// `in_3d` holds (the element kinds say which show in 3D).
ModelerAPI::Model Modelul3D(const Model& model, bool (*in_3d)(TipElement), const NoriAdaugati& adaugati,
                            std::shared_ptr<ContorNori> contor);

}  // namespace simulata
