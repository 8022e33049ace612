#include "fisiere/ComandaFisiere.hpp"

namespace fisiere {

// The file search is not built into the add-on yet: the service hears what it hears of any command the
// add-on does not know.
legatura::Rezultat ComandaFisiere(const std::string&) {
    return legatura::Rezultat::Esuat("comanda necunoscuta: fisiere");
}

}  // namespace fisiere
