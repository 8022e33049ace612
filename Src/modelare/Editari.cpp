/*
 * Refuses size, fill, material and composite edits in both steps: the non-empty text built from
 * `operatie.tip` counts as the error, so preparation stops there and no element is touched.
 */
#include "modelare/Editari.hpp"

#include "modelare/OperatiiNedisponibile.hpp"

namespace modelare {

std::string PregatesteDimensiuni(const API_Element&, const rapidjson::Value&, Operatie& operatie) {
    return TextOperatieNedisponibila(operatie.tip);
}
std::string PregatesteHasuraMaterialCompozit(const API_Element&, const rapidjson::Value&, Operatie& operatie) {
    return TextOperatieNedisponibila(operatie.tip);
}
std::string ExecutaDimensiuni(const Operatie& operatie) { return TextOperatieNedisponibila(operatie.tip); }
std::string ExecutaHasuraMaterialCompozit(const Operatie& operatie) { return TextOperatieNedisponibila(operatie.tip); }

}  // namespace modelare
