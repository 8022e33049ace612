#pragma once
// What the exports of sheets and views share: the export folder, the project's layouts, the naming of the
// files, the host's save of the window in front, and the export answer's file entry.
#include <string>
#include <vector>

#include "Api/Export.hpp"
#include "Api/GS/UniString.hpp"
#include "json/Raspuns.hpp"
#include "text/Text.hpp"

namespace citire {

// One layout as the layout list reads it.
struct PlansaCitita {
    API_Guid guid;
    std::string id;  // the GUID's text, by which the service names the layout
    GS::UniString ref;
    GS::UniString nume;
    GS::UniString titlu;
};

// "KERVO-planse" in the temporary folder, made when it is not there (whether that worked is not looked at).
platforma::TextLat PregatesteDosarulPlanselor();

// The PDF's name of a layout, and of every other export: its title (or reference and name) made safe for a file
// name (a name Windows keeps for a device gets a "_" before it), at most 120 units, with ".pdf".
platforma::TextLat NumesteFisierulPlansei(const PlansaCitita& plansa);

// The project's layouts in the host's order; those whose info the host refuses are left out.
std::vector<PlansaCitita> ListeazaPlansele();

// Writes the window in front to `cale`: the old file deleted, then the host's save. The host's code, 0 only when
// the file exists afterwards (a save that answers 0 but wrote nothing stays 0 and the file's absence tells).
GSErrCode SalveazaPdf(const platforma::TextLat& cale, const API_SavePars_Pdf& optiuni);
GSErrCode SalveazaImaginea(const platforma::TextLat& cale, const API_SavePars_Picture& optiuni);

// One entry of `fisiere`.
void ScrieFisierExportat(comenzi::Raspuns& fisiere, const std::string& id, const platforma::TextLat& nume,
                         const platforma::TextLat& cale);

}  // namespace citire
