#pragma once
// The stand-in host's operations of one domain, the project attributes: they reach the project and the memory
// blocks that hold definition data.
#include <string>

#include "Api/Atribute.hpp"
#include "Api/Legaturi.hpp"
#include "Api/Operatii/Atribute.hpp"
#include "Simulata/Atribute/NumeleAtributelor.hpp"
#include "Simulata/Implementari.hpp"
#include "Simulata/Memorie/Blocuri.hpp"
#include "Simulata/Proiectul.hpp"
#include "text/Text.hpp"

namespace simulata {

// Another project's file read whole into `model`; false, with `eroare`, when it cannot be.
using CitireProiect = bool (*)(const platforma::TextLat& cale, Model& model, std::string& eroare);

struct OperatiiAtribute {
    Proiectul& proiect;
    Blocuri& blocuri;
    NumeleAtributelorTinute& nume_tinute;  // the names a new or renamed attribute is checked against
    // How an attribute import reads its source: the project file's format, which reads attributes itself and so
    // stands above them, given by the table.
    CitireProiect citeste_proiect;

    KERVO_OPERATIILE_DOMENIULUI(OperatiiAtribute, KERVO_OPERATII_ATRIBUTE)

private:
    NumeleAtributelor& Numele();
    GSErrCode CuDefinitiile(Atribut& atribut, const API_AttributeDefExt* definitii);
};

}  // namespace simulata
