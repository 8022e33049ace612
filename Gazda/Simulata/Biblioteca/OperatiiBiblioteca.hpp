#pragma once
// The stand-in host's operations of one domain, the loaded library parts: they reach the project and the
// memory blocks (a part's file location lives in a block, so that one the add-on keeps is counted).
#include "Api/Biblioteca.hpp"
#include "Api/Operatii/Biblioteca.hpp"
#include "Simulata/Memorie/Blocuri.hpp"
#include "Simulata/Implementari.hpp"
#include "Simulata/Proiectul.hpp"

namespace simulata {

struct OperatiiBiblioteca {
    Proiectul& proiect;
    Blocuri& blocuri;

    KERVO_OPERATIILE_DOMENIULUI(OperatiiBiblioteca, KERVO_OPERATII_BIBLIOTECA)

private:
    // Fills the caller's record with the part of index i, its file location allocated when it has a file.
    void Umple(const PiesaBiblioteca& piesa, std::int32_t i, API_LibPart& obiect);
};

}  // namespace simulata
