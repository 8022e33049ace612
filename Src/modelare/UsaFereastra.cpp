#include "modelare/UsaFereastra.hpp"

#include "modelare/OperatiiNedisponibile.hpp"

namespace modelare {

std::string PregatesteUsaFereastra(const rapidjson::Value&, Operatie& operatie) {
    return TextOperatieNedisponibila(operatie.tip);
}

}  // namespace modelare
