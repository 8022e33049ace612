#include "legatura/Transferuri.hpp"

namespace legatura {

// No command that exports files or sends templates is built into the add-on yet: nothing is listed to
// upload, and the template download answers like any command the add-on does not know.

legatura::Rezultat TrimitePlansele(const legatura::ContextComanda&, legatura::Rezultat releu) { return releu; }

legatura::Rezultat UrcaSablonul(const legatura::ContextComanda&, legatura::Rezultat releu) { return releu; }

legatura::Rezultat DescarcaSablonul(const legatura::ContextComanda&, const std::string&) {
    return legatura::Rezultat::Esuat("comanda necunoscuta: sablon_deschide");
}

}  // namespace legatura
