/*
 * Refuses new objects: preparation returns the not-available text, and creation returns `kRefuzat`
 * without setting a GUID.
 */
#include "modelare/Obiect.hpp"

#include "Tipuri.hpp"
#include "modelare/OperatiiNedisponibile.hpp"

namespace modelare {

std::string PregatesteObiect(const rapidjson::Value&, Operatie& operatie) {
    return TextOperatieNedisponibila(operatie.tip);
}
GSErrCode CreeazaObiectul(Operatie&) { return api::kRefuzat; }

}  // namespace modelare
