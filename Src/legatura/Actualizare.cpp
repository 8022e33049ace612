#include "legatura/Actualizare.hpp"

namespace legatura {

// Self-updates are not built into the add-on yet: offers are not acted on and no usage is noted.
void TrateazaOfertaDeActualizare(platforma::ClientHttp&, const std::string&, std::string&, const std::string&) {}

void InregistreazaFolosirea(int) {}

}  // namespace legatura
