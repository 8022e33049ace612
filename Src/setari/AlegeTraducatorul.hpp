#pragma once
// Which of the project's IFC translators an export uses, and the list of them as the error texts give it.
#include <string>

#include "Api/Export.hpp"

namespace setari {

// The names tried in order when no translator is named: the command that sends the IFC to the service starts
// with the general one; the settings section, which saves it for a collaborator, with the design transfer one.
enum class PreferinteTraducator { Export, Sectiune };

// The index of the first translator whose name holds `dorit` (ignoring case; "*" and "?" act as wildcards).
// Without `dorit`: the first translator that holds the first name of the preferences that any holds, else
// the first translator. -1 when none fits or there is none.
int AlegeTraducatorul(const API_ListaTraducatoriIfc& lista, const std::string& dorit, PreferinteTraducator preferinte);

// Every translator's name quoted, joined by ", "; "" for none.
std::string ListeazaTraducatorii(const API_ListaTraducatoriIfc& lista);

}  // namespace setari
