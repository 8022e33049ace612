#include "modelare/motor/ExecutaOperatia.hpp"

#include "modelare/motor/OperatiiNedisponibile.hpp"
#include "modelare/motor/TipOperatie.hpp"

namespace modelare {

std::string ExecutaOperatia(Operatie& operatie) {
    const TipOperatie* tip = CautaTipul(operatie.tip);
    return tip == nullptr ? TextOperatieNedisponibila(operatie.tip) : tip->Executa(operatie);
}

}  // namespace modelare
