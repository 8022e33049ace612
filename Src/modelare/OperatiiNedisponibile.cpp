/*
 * Builds the refusal text from the operation's name.
 */
#include "modelare/OperatiiNedisponibile.hpp"

#include "json/MembriJson.hpp"

namespace modelare {

std::string TextOperatieNedisponibila(std::string_view tip) {
    return "operația „" + std::string(tip) + "” nu e încă disponibilă";
}

// Has the signature of `FunctieOperatie`, so one table entry can use it both to describe and to
// run.
std::string OperatieNedisponibila(const rapidjson::Value& operatie, Schimbare&) {
    return TextOperatieNedisponibila(comenzi::IaText(operatie, "tip"));
}

}  // namespace modelare
