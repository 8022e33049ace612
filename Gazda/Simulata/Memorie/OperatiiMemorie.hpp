#pragma once
// The stand-in host's operations of one domain, the host's memory blocks: they reach the blocks alone.
#include "Api/Operatii/Memorie.hpp"
#include "Simulata/Memorie/Blocuri.hpp"
#include "Simulata/Implementari.hpp"
#include "Api/Tipuri.hpp"

namespace simulata {

struct OperatiiMemorie {
    Blocuri& blocuri;

    KERVO_OPERATIILE_DOMENIULUI(OperatiiMemorie, KERVO_OPERATII_MEMORIE)
};

}  // namespace simulata
