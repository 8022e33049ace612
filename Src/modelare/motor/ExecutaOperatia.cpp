#include "modelare/motor/ExecutaOperatia.hpp"

#include "modelare/motor/OperatiiNedisponibile.hpp"
#include "modelare/motor/TipOperatie.hpp"

namespace modelare {

std::string ExecutaOperatia(Operatie& operatie) {
    // The row preparation found; an entry that was never prepared has none.
    return operatie.rand == nullptr ? TextOperatieNedisponibila(operatie.tip) : operatie.rand->Executa(operatie);
}

}  // namespace modelare
