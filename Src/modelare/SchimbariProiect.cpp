/*
 * Answers the project-wide operations on stories, layers, layer combinations, units, default fill
 * and georeferencing with the not-available text, in both their prepare and their run step. The
 * JSON is not looked at, so the answer is the same for good and bad input.
 */
#include "modelare/SchimbariProiect.hpp"

#include "modelare/OperatiiNedisponibile.hpp"

namespace modelare {

// `PregatesteDupaTip` hands this text back as the error, so `PregatesteOperatia` stops before it
// looks at `strat` or `renovare`. For "etaj" it reads "operația „etaj” nu e încă disponibilă".
std::string PregatesteEtaj(const rapidjson::Value&, Operatie& operatie) {
    return TextOperatieNedisponibila(operatie.tip);
}
std::string PregatesteEtajNou(const rapidjson::Value&, Operatie& operatie) {
    return TextOperatieNedisponibila(operatie.tip);
}
std::string PregatesteStrat(const rapidjson::Value&, Operatie& operatie) {
    return TextOperatieNedisponibila(operatie.tip);
}
std::string PregatesteCombinatieStraturi(const rapidjson::Value&, Operatie& operatie) {
    return TextOperatieNedisponibila(operatie.tip);
}
std::string PregatesteUnitati(const rapidjson::Value&, Operatie& operatie) {
    return TextOperatieNedisponibila(operatie.tip);
}
std::string PregatesteHasuraImplicita(const rapidjson::Value&, Operatie& operatie) {
    return TextOperatieNedisponibila(operatie.tip);
}
std::string PregatesteGeoreferentiere(const rapidjson::Value&, Operatie& operatie) {
    return TextOperatieNedisponibila(operatie.tip);
}
// The run steps give the same text as the prepare steps; a caller must take it as a failure, since
// "" is what stands for success.
std::string ExecutaEtaj(const Operatie& operatie) { return TextOperatieNedisponibila(operatie.tip); }
std::string ExecutaEtajNou(const Operatie& operatie) { return TextOperatieNedisponibila(operatie.tip); }
std::string ExecutaStrat(const Operatie& operatie) { return TextOperatieNedisponibila(operatie.tip); }
std::string ExecutaCombinatieStraturi(const Operatie& operatie) { return TextOperatieNedisponibila(operatie.tip); }
std::string ExecutaUnitati(const Operatie& operatie) { return TextOperatieNedisponibila(operatie.tip); }
std::string ExecutaHasuraImplicita(const Operatie& operatie) { return TextOperatieNedisponibila(operatie.tip); }
std::string ExecutaGeoreferentiere(const Operatie& operatie) { return TextOperatieNedisponibila(operatie.tip); }

}  // namespace modelare
