#pragma once
// Folders: a one-level walk, the special folders the add-on writes to, and where the add-on and its host live.
#include <cstdint>
#include <functional>
#include <vector>

#include "text/Text.hpp"

namespace platforma {

struct Intrare {
    TextLat nume;                 // without its folder
    bool dosar = false;
    bool ascuns_sau_sistem = false;
    bool reparse = false;         // links, junctions, cloud placeholders
    bool legatura = false;        // a link or junction proper: its target may lie anywhere
    std::uint64_t marime = 0;
    std::int64_t modificat_unix = 0;  // whole seconds since 1970; 0 for a time at or before it
};

// Returns true to go on with the walk, false to stop it.
using VizitatorIntrare = std::function<bool(const Intrare&)>;

// Walks one folder in the order the file system gives, skipping only "." and "..". Returns false
// (without calling the visitor) when the folder cannot be read. Goes through the file system in use
// (SistemDeFisiere.hpp), which tests may replace.
bool EnumeraDosarul(const TextLat& dosar, const VizitatorIntrare& vizitator);

// The kinds of special folders, numbered as callers pass them.
enum class FelDosarSpecial : int { Birou = 0, Documente = 1, Descarcari = 2, OneDrive = 3, DateLocale = 4, Temporar = 5 };

// The folder of that kind, without a trailing separator for the temporary folder; "" for an unknown kind
// or when the system gives none. The temporary folder is private to the user.
TextLat AflaDosarSpecial(int fel);

// The temporary folder (kind 5), without a trailing separator: on Windows the user's, elsewhere a folder
// private to the user under the shared one; "" when none can be had.
TextLat AflaDosarulTemporar();

// The system's known folders for the current user.
enum class DosarCunoscut { Birou, Documente, Descarcari, DateLocale };
TextLat AflaDosarCunoscut(DosarCunoscut dosar);

// Full path of the add-on's own module file (at most 519 characters), "" when it cannot be had.
TextLat AflaCaleaAddOnului();

// Folder of the running host program.
TextLat AflaDosarulArchicad();

// The two spellings of the host maker's program folder under which the host's versions are installed.
std::vector<TextLat> ListeazaDosareleArchicad();

}  // namespace platforma
