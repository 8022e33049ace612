#pragma once
// The stand-in host's operations of one domain, the favourites: kept in the project (Model::favorite), changed
// inside undo steps as the model is; a favourite's element goes through the one mapping of elements to records
// and back (Elemente/InregistrareElement.hpp), its memo into host blocks.
#include <vector>

#include "Api/Favorite.hpp"
#include "Api/Operatii/Favorite.hpp"
#include "Simulata/Elemente/RegistreElemente.hpp"
#include "Simulata/Implementari.hpp"
#include "Simulata/Memorie/Blocuri.hpp"
#include "Simulata/Proiectul.hpp"

namespace simulata {

struct OperatiiFavorite {
    Proiectul& proiect;
    Blocuri& blocuri;
    RegistreElemente& registre;

    KERVO_OPERATIILE_DOMENIULUI(OperatiiFavorite, KERVO_OPERATII_FAVORITE)
};

}  // namespace simulata
