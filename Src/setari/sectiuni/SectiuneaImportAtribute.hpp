#pragma once
// The section "import_atribute": pen sets, line types, fills and zone categories brought from another project
// or template file. The read offers the files beside the open project and the host installation's templates, each
// under an id ("a1", "a2" ...) that the change names as its `sursa`; a file the project-file search found serves by
// its own id ("f…"). No path from the service is ever opened. Main thread.
#include <string>
#include <string_view>
#include <vector>

#include "text/Text.hpp"

namespace setari {

// One file offered as a source.
struct SursaDeImport {
    std::string id;    // "a" + its place in the list, from 1
    std::string nume;  // the file's name with its extension
    std::string unde;  // "șabloanele Archicad" or "lângă proiect"
    platforma::TextLat cale;
};

// The sources as they stand now, ids given: the installation's templates, then the templates and projects beside
// the open project; 60 at most.
std::vector<SursaDeImport> CautaSurseleImportului();

// Adds the files of the folder tree (`adancime` levels of sub-folders) whose extension is `extensie` (lower case,
// no dot), a folder's own files before those of its sub-folders, while the list holds fewer than 60. A link is no
// source: it may lead to a device or a pipe.
void AdunaSurseDinDosar(const platforma::TextLat& dosar, std::u16string_view extensie, const std::string& unde,
                        std::vector<SursaDeImport>& surse, int adancime);

// The path and the label of `sursa`: an "f" id of the project-file search, else an id of the last read's list,
// matched exactly. False when neither knows it.
bool GasesteSursaImportului(const std::string& sursa, platforma::TextLat& cale, std::string& eticheta);

}  // namespace setari
