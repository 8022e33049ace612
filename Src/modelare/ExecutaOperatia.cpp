/*
 * Runs an operation through the type entry found by its `tip`; without an entry it returns the
 * not-available text.
 */
#include "modelare/ExecutaOperatia.hpp"

#include "modelare/OperatiiNedisponibile.hpp"
#include "modelare/TipOperatie.hpp"

namespace modelare {

std::string ExecutaOperatia(Operatie& operatie) {
    const TipOperatie* tip = CautaTipul(operatie.tip);
    return tip == nullptr ? TextOperatieNedisponibila(operatie.tip) : tip->Executa(operatie);
}

}  // namespace modelare
