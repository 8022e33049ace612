#pragma once
// The service's "fisiere": the user's consent, asked once for the default places and once for each folder
// named, then the project-file search. Connection thread only, which is why the consent memory needs no lock.
#include <set>
#include <string>

#include "legatura/Rezultat.hpp"

namespace legatura {

// What the user allowed in this run, kept until the add-on is unloaded; a refusal is not kept, so the next
// search asks again.
struct AcordulCautarii {
    std::set<std::string> dosare;     // UTF-8 full paths, only A to Z lower-cased
    bool locurile_obisnuite = false;  // the open project's folder, Desktop, Documents, Downloads, OneDrive
};
AcordulCautarii& AcordulDeCautare();

// The reply of the search, or the error text the service hears.
legatura::Rezultat ComandaFisiere(const std::string& parametri);

}  // namespace legatura
