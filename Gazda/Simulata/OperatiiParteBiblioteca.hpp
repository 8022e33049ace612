#pragma once
// The stand-in host's operations of one domain, the loaded library parts by index: the parts the elements name,
// numbered by the registry.
#include "Operatii/ParteBiblioteca.hpp"
#include "ParteBiblioteca.hpp"
#include "Simulata/Blocuri.hpp"
#include "Simulata/Implementari.hpp"
#include "Simulata/Proiectul.hpp"
#include "Simulata/RegistreElemente.hpp"

namespace simulata {

struct OperatiiParteBiblioteca {
    const Proiectul& proiect;
    Blocuri& blocuri;
    RegistreElemente& registre;

    KERVO_OPERATIILE_DOMENIULUI(OperatiiParteBiblioteca, KERVO_OPERATII_PARTE_BIBLIOTECA)
};

}  // namespace simulata
