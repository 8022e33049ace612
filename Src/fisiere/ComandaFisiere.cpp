#include "fisiere/ComandaFisiere.hpp"

#include "json/Eroare.hpp"

namespace fisiere {

// The file search is not built into the add-on yet: the service hears what it hears of any command the
// add-on does not know.
std::string ComandaFisiere(const std::string&) { throw comenzi::Eroare("comanda necunoscuta: fisiere"); }

}  // namespace fisiere
