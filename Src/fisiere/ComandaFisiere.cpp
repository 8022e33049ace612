#include "fisiere/ComandaFisiere.hpp"

namespace fisiere {

// The file search is not built into the add-on yet: the service hears what it hears of any command the
// add-on does not know.
bool ComandaFisiere(const std::string&, std::string&, std::string& eroare) {
    eroare = "comanda necunoscuta: fisiere";
    return false;
}

}  // namespace fisiere
