#pragma once
// What the sections that write a file for people (a template, a copy for an older host, an IFC for a
// collaborator) check alike: the file's name, the folder it goes to, and whether an existing file may go.
#include <string>
#include <string_view>

#include "json/CitireOperatie.hpp"

namespace setari {

// What an operation that writes a file says of it: its name and folder, each read as a name ("" when not given),
// and whether an existing file may go (`suprascrie` is the JSON value true).
struct FisierCerut {
    std::string nume, unde;
    bool suprascrie = false;
};

// Reads `nume`, `unde` and `suprascrie` through the operation's reader.
void CitesteFisierulCerut(comenzi::CitireOperatie& citire, FisierCerut& fisier);

// Who gave the name of the file to write: the request's `nume`, or, when the request gives none, the project's own
// file name, which the copies of the project (a transfer file, an IFC, a copy for an older host) take. A refusal of
// the name names who gave it: "`nume` ..." of a name the request never gave would send the user looking for it.
enum class SursaNumelui { Cererea, Proiectul };

// The refusal of a name that cannot be a file's: "`nume` nu poate avea \\ / : * ? \" < > | (e un nume de fișier)", or
// "numele fișierului proiectului nu poate avea ..." for the project's.
std::string NumeDeFisierGresit(SursaNumelui sursa);

// True when `nume` (without its extension) can name a file: none of the nine characters Windows refuses in a
// name, no byte below 0x20, at most 120 bytes, and not a name Windows keeps for a device (a file "nul.pln"
// would be the null device). An empty name passes: each section decides on it.
bool EsteNumeDeFisierBun(std::string_view nume);

// "" when `nume` can name a file the user will see: first a name the user reads as it is (json/NumeVazut.hpp), whose
// refusal says what is wrong with it, then EsteNumeDeFisierBun, refused with NumeDeFisierGresit; either refusal
// names who gave the name.
std::string VerificaNumeleFisierului(std::string_view nume, SursaNumelui sursa);

// The folder: `unde`, `implicit` when that is empty. "" with `dosar` when it is a full path of
// this computer's disks and something is there; else "folderul „…” nu există" (a share or device-namespace
// path, or a relative one, is no folder here either).
std::string StabilesteDosarul(const std::string& unde, const std::string& implicit, std::string& dosar);

// "" when nothing is at `tinta` or the operation asks to overwrite it (`suprascrie`); else the refusal that asks
// for another name or for the overwrite.
std::string VerificaSuprascrierea(bool suprascrie, const std::string& tinta);

// " (înlocuiește fișierul existent)" when something is at `tinta`, so the consent shows that a file goes;
// "" otherwise.
std::string NotaDeSuprascriere(const std::string& tinta);

}  // namespace setari
