#pragma once
// Folders of the View Map: a folder path read from a request, shown to the user, found or made level by level,
// and an item moved into a folder as its last child. Main thread.
#include <string>
#include <string_view>
#include <vector>

#include <rapidjson/document.h>

#include "Api/Navigator.hpp"

namespace setari {

// The path under `cheie`: one text with the names split at "/" and trimmed of blanks, or an array of texts
// taken as they are; empty pieces and non-texts are skipped. "" and the path (emptied first), or the error:
// another type, a name with a character that does not show as itself (json/NumeVazut.hpp), more than 8 levels
// (an array's items counted, the empty ones too, before any is read), a name over 120 bytes. A missing member
// is the empty path.
std::string CitesteCaleaDosarului(const rapidjson::Value& obiect, std::string_view cheie, std::vector<std::string>& cale);

// The names joined by " / "; "" for the empty path.
std::string UnesteCaleaDosarului(const std::vector<std::string>& cale);

// The folder at `cale`, each level's name compared ignoring case with the folders of that depth; with `creeaza`,
// every missing level is made as the last child of its parent. The null GUID when it is missing and not made,
// or when the map cannot be read or a folder cannot be made: then `eroare` says why. The empty path is the
// walk's start.
API_Guid GasesteSauCreeazaDosarul(const std::vector<std::string>& cale, bool creeaza, std::string& eroare);

// The GUID of the item's last child other than `sari`; the null GUID when none or when the host gives none.
API_Guid UltimulCopilDinDosar(const API_Guid& item, const API_Guid& sari);

// Moves the item into the folder, after its last other child: the host's code, 0 when moved.
GSErrCode MutaInDosar(const API_Guid& item, const API_Guid& dosar);

// A name as a navigator item's (at most 255 UTF-16 units, never half a surrogate pair), its own-name flag set.
void PuneNumeleItemului(API_NavigatorItem& item, std::string_view nume);

}  // namespace setari
