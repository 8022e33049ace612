#pragma once
// The libraries of the open project as the host loads them: what each local library gives (a library file's
// parts, a folder's ".gsm" files), the project's own parts (its embedded library), the host's own library, and
// the parts the elements place that no loaded library gives, which the host lists as missing. Worked out when
// a project opens and again at each reload; none of it is saved.
#include <string>
#include <vector>

#include "Simulata/Model.hpp"

namespace simulata {

// The name the host shows for its own library and for the project's own parts.
inline constexpr char16_t kBibliotecaGazdei[] = u"Built-in Library";
inline constexpr char16_t kBibliotecaInglobata[] = u"Embedded Library";

// The loaded list of the local libraries `fisiere`, each found or not, then the embedded and the host's own
// library; `proiect` is the project file (its folder is where relative libraries lie, "" for a project never
// saved). The local libraries not found are added to `negasite` when it is given.
std::vector<BibliotecaIncarcata> ListeazaBibliotecile(const platforma::TextLat& proiect,
                                                      const std::vector<GS::UniString>& fisiere,
                                                      std::vector<GS::UniString>* negasite = nullptr);

// Everything again: the list, the parts of each local library in order, and the missing parts (the names the
// model's objects, lamps, doors, windows and skylights place that no loaded part has, each once, in the model's
// order). A library file that is there and cannot be read fails the whole load, naming it in `eroare`; the
// model is then left as it was.
bool IncarcaBibliotecile(Model& model, std::string& eroare);

}  // namespace simulata
