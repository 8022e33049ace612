/*
 * Answers the classification, zone and property operations, in both their prepare and their run
 * step, with the text that the operation is not available yet. Only `operatie.tip` is read, so it
 * must be set before the call; the element and the JSON go unread.
 */
#include "modelare/DateleElementului.hpp"

#include "modelare/OperatiiNedisponibile.hpp"

namespace modelare {

std::string PregatesteClasificare(const API_Element&, const rapidjson::Value&, Operatie& operatie) {
    return TextOperatieNedisponibila(operatie.tip);
}
std::string PregatesteZona(const API_Element&, const rapidjson::Value&, Operatie& operatie) {
    return TextOperatieNedisponibila(operatie.tip);
}
std::string PregatesteProprietate(const API_Element&, const rapidjson::Value&, Operatie& operatie) {
    return TextOperatieNedisponibila(operatie.tip);
}
std::string ExecutaClasificare(const Operatie& operatie) { return TextOperatieNedisponibila(operatie.tip); }
std::string ExecutaZona(const Operatie& operatie) { return TextOperatieNedisponibila(operatie.tip); }
std::string ExecutaProprietate(const Operatie& operatie) { return TextOperatieNedisponibila(operatie.tip); }

}  // namespace modelare
