#pragma once
// The stand-in host's operations of one domain, the project attributes: they reach the project and the memory
// blocks that hold definition data.
#include "Api/Atribute.hpp"
#include "Api/Legaturi.hpp"
#include "Api/Operatii/Atribute.hpp"
#include "Simulata/Atribute/NumeleAtributelor.hpp"
#include "Simulata/Implementari.hpp"
#include "Simulata/Memorie/Blocuri.hpp"
#include "Simulata/Proiectul.hpp"

namespace simulata {

struct OperatiiAtribute {
    Proiectul& proiect;
    Blocuri& blocuri;
    NumeleAtributelorTinute& nume_tinute;  // the names a new or renamed attribute is checked against

    KERVO_OPERATIILE_DOMENIULUI(OperatiiAtribute, KERVO_OPERATII_ATRIBUTE)

private:
    NumeleAtributelor& Numele();
    GSErrCode CuDefinitiile(Atribut& atribut, const API_AttributeDefExt* definitii);
};

}  // namespace simulata
