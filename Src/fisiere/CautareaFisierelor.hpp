#pragma once
// The search for Archicad project files on the computer: the open project's folder, Desktop, Documents,
// Downloads and OneDrive (or one folder the service names), walked six levels deep within a time budget,
// newest first. It reads only the file system, so it runs on the connection thread; the user's consent is
// asked before it, by the caller.
#include <chrono>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "text/Text.hpp"

namespace fisiere {

// One file found.
struct FisierGasit {
    platforma::TextLat cale;  // folder joined with the name
    platforma::TextLat nume;  // as the listing gives it, extension included
    platforma::TextLat tip;   // the extension, lower-cased, without the dot
    platforma::TextLat unde;  // the root's label, joined with the folder below the root
    std::uint64_t marime = 0;
    std::int64_t modificat = 0;  // Unix seconds
    platforma::TextLat cheie;    // CheiaCaii of the path: the file's identity, and the order of equal times
};

// One root of the search: its folder and the label the reply shows for it.
struct LocDeCautare {
    platforma::TextLat cale;
    platforma::TextLat eticheta;
};

// What the walk of every root shares.
struct StareaCautarii {
    std::set<platforma::TextLat> extensii;  // lower-case, without the dot
    platforma::TextLat filtru;              // normalised; empty: every file of those kinds
    std::chrono::steady_clock::time_point termen;
    std::set<platforma::TextLat> luate;  // keys of the paths already found, from an earlier root too
    std::vector<FisierGasit> gasite;
    bool trunchiat = false;
};

inline constexpr int kAdincimeaMaxima = 6;         // folders six levels below a root are read, not deeper
inline constexpr std::size_t kFisiereInRaspuns = 60;
inline constexpr std::chrono::milliseconds kTimpulCautarii{5000};

// Lower-cased, with the Romanian letters' diacritics dropped (â ă î ș ş ț ţ), so "scoala" finds "Școala".
platforma::TextLat PregatesteTextulCautat(platforma::TextLat text);

// Walks one folder and, depth allowing, its subfolders; a folder entered after the deadline is not read and
// marks the search as cut short. `relativ` is the folder below the root ("" at the root).
void ParcurgeDosarul(const LocDeCautare& radacina, const platforma::TextLat& dosar, const platforma::TextLat& relativ,
                     int adincime, StareaCautarii& stare);

// The search with its parameters (`cauta`, `extensii`, `dosar`) and the open project's file ("" when it has
// none): the reply's JSON text. Throws comenzi::Eroare for parameters that are not an object and for a
// `dosar` that is not a folder here.
std::string CautaFisiere(const std::string& parametri, const platforma::TextLat& cale_proiect);

// A path the search accepts as a folder of this computer: neither a UNC share (\\server\share) nor a
// device-namespace path (\\?\, \\.\), which would reach past the local file system's rules, nor one with a
// control character, which the system would read as another path.
bool EsteCaleLocala(std::u16string_view cale);

// The full path of the folder the service named in `dosar`, trailing separators cut; "" when it has no full
// path or is no local path, as given or once made full.
platforma::TextLat CaleaDosaruluiDat(const platforma::TextLat& dat);

}  // namespace fisiere
