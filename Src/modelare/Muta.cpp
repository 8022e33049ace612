/*
 * Answers both steps of a move with the not-available text for `operatie.tip`, leaving the element
 * as it is.
 */
#include "modelare/Muta.hpp"

#include "modelare/OperatiiNedisponibile.hpp"

namespace modelare {

std::string PregatesteMuta(const API_Element&, const rapidjson::Value&, Operatie& operatie) {
    return TextOperatieNedisponibila(operatie.tip);
}
std::string ExecutaMuta(const Operatie& operatie) { return TextOperatieNedisponibila(operatie.tip); }

}  // namespace modelare
