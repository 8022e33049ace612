// The journal's text of the documentation's records.
#include <cstdio>

#include "Simulata/Documentatie/FerestreDocumentatie.hpp"
#include "Simulata/TextArgumente.hpp"

namespace simulata {

// Turns the arguments of documentation calls into short text, through overloads of TextArgument
// chosen by parameter type. A null pointer gives "null". Constness matters: a const record is
// input and shows its main values, while a record the call may write gives mostly just "&". The
// exceptions are writable records that carry a key set by the caller, such as a map, an index or a
// GUID, which is printed.
std::string TextArgument(API_NavigatorSet* set) {
    return set == nullptr ? "null" : "{harta " + std::to_string(set->mapId) + "}";
}

std::string TextArgument(const API_NavigatorItem* item) {
    return item == nullptr ? "null" : "{" + item->guid.InText() + ", harta " + std::to_string(item->mapId) + "}";
}

// Differs from the overload above only by the missing const, so the type of the parameter in the
// operation decides whether the GUID is shown.
std::string TextArgument(API_NavigatorItem* item) { return item == nullptr ? "null" : "&"; }

std::string TextArgument(API_NavigatorView* vedere) { return vedere == nullptr ? "null" : "&"; }
std::string TextArgument(const short* index) { return index == nullptr ? "null" : std::to_string(*index); }
std::string TextArgument(API_Guid* guid) { return guid == nullptr ? "null" : "&"; }
std::string TextArgument(API_ModelViewOptions* optiuni) { return optiuni == nullptr ? "null" : "&"; }
std::string TextArgument(const API_ModelViewOptions* optiuni) {
    return optiuni == nullptr ? "null" : std::string("{ascunse: ") + (optiuni->hideZoneStamps ? "da" : "nu") + "}";
}
// The index is printed although the record is writable, because the caller sets it to choose the
// combination; the names are still to be filled in.
std::string TextArgument(API_ModelViewCombination* combinatie) {
    return combinatie == nullptr ? "null" : "{index: " + std::to_string(combinatie->index) + "}";
}
std::string TextArgument(API_DimensionStyle* stil) {
    return stil == nullptr ? "null" : "{index: " + std::to_string(stil->index) + "}";
}

// The GUID appears only when it is set, so a database given by its type alone reads like "{tip
// 2}".
std::string TextArgument(const API_DatabaseInfo* info) {
    if (info == nullptr) return "null";
    return "{tip " + std::to_string(info->typeID) +
           (info->databaseUnId.IsNull() ? "" : ", " + info->databaseUnId.InText()) + "}";
}

std::string TextArgument(API_LayoutInfo* info) { return info == nullptr ? "null" : "&"; }

std::string TextArgument(const API_LayoutInfo* info) {
    if (info == nullptr) return "null";
    char marime[64];
    // %g drops trailing zeros, so 420 by 297 gives "420x297"; it keeps six significant digits. Two
    // such numbers fit easily in the buffer, and snprintf would cut a longer text, not overrun.
    std::snprintf(marime, sizeof marime, "%gx%g", info->sizeX, info->sizeY);
    return "{\"" + DinCamp(info->layoutName).InUtf8() + "\", " + marime +
           (info->customLayoutNumbering ? ", nr. propriu" : "") + "}";
}

// The drawing's GUID is the key here, so it is shown even though the record is writable.
std::string TextArgument(API_DrawingType* desen) {
    return desen == nullptr ? "null" : "{" + desen->head.guid.InText() + "}";
}

std::string TextArgument(API_DrawingLinkInfo* legatura) { return legatura == nullptr ? "null" : "&"; }

// The record can be present with no file in it, so the inner pointer is tested too and gives its
// own "null" after the type.
std::string TextArgument(const API_FileSavePars* fisier) {
    if (fisier == nullptr) return "null";
    return "{tip " + std::to_string(fisier->fileTypeID) + ", " +
           (fisier->file == nullptr ? std::string("null") : "\"" + fisier->file->cale.InUtf8() + "\"") + "}";
}

// The margins come in the order left, top, right, bottom, then the paper: "{10, 10, 10, 10,
// 210x297}".
std::string TextArgument(const API_SavePars_Pdf* optiuni) {
    if (optiuni == nullptr) return "null";
    char text[160];
    std::snprintf(text, sizeof text, "{%g, %g, %g, %g, %gx%g}", optiuni->leftMargin, optiuni->topMargin,
                  optiuni->rightMargin, optiuni->bottomMargin, optiuni->paperWidth, optiuni->paperHeight);
    return text;
}

// The options are printed as numbers next to their labels, except the dithering, which stands bare
// after the colour depth.
std::string TextArgument(const API_SavePars_Picture* optiuni) {
    if (optiuni == nullptr) return "null";
    return "{culori " + std::to_string(optiuni->colorDepth) + ", " + std::to_string(optiuni->dithered) + ", 2d " +
           std::to_string(optiuni->view2D) + ", decupat " + std::to_string(optiuni->crop) + ", selectia " +
           std::to_string(optiuni->keepSelectionHighlight) + "}";
}

std::string TextArgument(const API_SavePars_Ifc* optiuni) {
    if (optiuni == nullptr) return "null";
    return "{" + std::string(optiuni->compressed ? "zip" : "text") + ", \"" +
           optiuni->translatorIdentifier.name.InUtf8() + "\", parte " + std::to_string(optiuni->subSet) + "}";
}

std::string TextArgument(API_ListaTraducatoriIfc* lista) { return lista == nullptr ? "null" : "&"; }

// Passed by value, so there is no null case; the enumerator is written as its number.
std::string TextArgument(API_SpecFolderID fel) { return "dosar " + std::to_string(static_cast<int>(fel)); }

// Semicolons part the coordinates, lower corner first: "{(0; 0)-(10; 5)}".
std::string TextArgument(const API_Box* cutie) {
    if (cutie == nullptr) return "null";
    char text[128];
    std::snprintf(text, sizeof text, "{(%g; %g)-(%g; %g)}", cutie->xMin, cutie->yMin, cutie->xMax, cutie->yMax);
    return text;
}

std::string TextArgument(API_Box3D* cutie) { return cutie == nullptr ? "null" : "&"; }

std::string TextArgument(API_3DProjectionInfo* proiectie) { return proiectie == nullptr ? "null" : "&"; }

// Gives the camera's position and then its target, each as a plan point followed by its height.
std::string TextArgument(const API_3DProjectionInfo* proiectie) {
    if (proiectie == nullptr) return "null";
    char text[160];
    std::snprintf(text, sizeof text, "{pos (%g; %g) z %g, tinta (%g; %g) z %g}", proiectie->cameraX, proiectie->cameraY,
                  proiectie->cameraZ, proiectie->targetX, proiectie->targetY, proiectie->targetZ);
    return text;
}

}  // namespace simulata
