#pragma once
// An add-on's resources, as the host and the add-on read them by number: string lists (STRS), dialogs
// (DLG) and the add-on's identifier pair (MDID).
#include <cstdint>
#include <span>

#include "Api/GS/UniString.hpp"

// CampParola: a text field whose characters the host shows masked, as for a password.
enum class FelElementDialog { Buton, TextStatic, CampText, CampParola, Browser };

struct ElementDialog {
    FelElementDialog fel;
    int x, y, latime, inaltime;
    const char* text;      // UTF-8
    int lungime_maxima;    // text fields: at most this many characters (UTF-16 units); 0 elsewhere
};

struct ResursaTexte {
    short id;
    std::span<const char* const> texte;  // UTF-8; string 1 is texte[0]
};

struct ResursaDialog {
    short id;
    const char* nume;
    const char* titlu;
    int x, y, latime, inaltime;
    std::span<const ElementDialog> elemente;  // item 1 is elemente[0]
};

struct ResursaMdid {
    short id;
    std::uint32_t dezvoltator;
    std::uint32_t local;
};

struct ResurseModul {
    std::span<const ResursaTexte> texte;
    std::span<const ResursaDialog> dialoguri;
    std::span<const ResursaMdid> mdid;
};

namespace RS {

// The identifier pair's resource number: the host looks for every add-on's MDID there.
inline constexpr short kResursaMdid = 32500;

// String `index` (from 1) of the string list `id`; false when there is none.
bool CitesteText(const ResurseModul& resurse, short id, int index, GS::UniString& text);
// The number of strings in list `id`, 0 when there is no such list.
int NumarTexte(const ResurseModul& resurse, short id);
const ResursaDialog* GasesteDialogul(const ResurseModul& resurse, short id);
const ResursaMdid* GasesteMdid(const ResurseModul& resurse, short id);

}  // namespace RS
