// The journal's text of the Project Info, project-file and hotlink records.
#include <cstdio>

#include "Simulata/TextArgumente.hpp"

namespace simulata {

// The record behind the pointer is not read; the text tells only whether one was given.
std::string TextArgument(API_RanduriInfo* randuri) { return randuri == nullptr ? "null" : "&"; }

std::string TextArgument(const API_FileOpenPars* parametri) {
    if (parametri == nullptr) return "null";
    // The three flags run together in the order useStoredLib, libGiven, enableSaveAlert, so 1, 0
    // and 1 read "fanioane 101".
    return "{tip " + std::to_string(parametri->fileTypeID) + ", fanioane " +
           std::to_string(parametri->useStoredLib) + std::to_string(parametri->libGiven) +
           std::to_string(parametri->enableSaveAlert) + ", " +
           (parametri->file == nullptr ? std::string("null") : TextArgument(&parametri->file->cale)) + "}";
}

std::string TextArgument(API_HotlinkNode* nod) {
    if (nod == nullptr) return "null";
    // A node without a source location still gives its other fields, with "null" in the path's
    // place.
    return "{tip " + std::to_string(nod->type) + ", sursa " + std::to_string(nod->sourceType) + ", " +
           (nod->sourceLocation == nullptr ? std::string("null") : TextArgument(&nod->sourceLocation->cale)) + ", " +
           TextArgument(&nod->name) + "}";
}

std::string TextArgument(API_HotlinkType* modul) {
    if (modul == nullptr) return "null";
    char text[128];
    // Entries 3 and 7 end the first two rows of a matrix kept four to a row: the x and y of the
    // shift. The GUID's temporary text lives until snprintf returns, so its c_str() must stay
    // inside this call.
    std::snprintf(text, sizeof text, "{tip %d, nod %s, x %g, y %g}", modul->head.typeID,
                  modul->hotlinkNodeGuid.InText().c_str(), modul->transformation[3], modul->transformation[7]);
    return text;
}

}  // namespace simulata
