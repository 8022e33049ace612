#pragma once
// The table operation "foaie_lucru": a worksheet found by its name or reference ID, or made outside any undo
// step, and the drawing request drawn into it in an undo step of its own. Main thread.
#include <exception>
#include <string>

#include <rapidjson/document.h>

#include "Api/Ferestre.hpp"
#include "modelare/documentatie/Desen.hpp"

namespace modelare {

struct CerereDeFoaie {
    std::string nume;   // the worksheet's name, 1 to 120 bytes; also finds an existing one
    std::string numar;  // the reference ID of a new worksheet, at most 30 bytes
    CerereDeDesen desen;
};

// "" or the first refusal: the name and the number, then the drawing keys.
std::string CitesteCerereaDeFoaie(const rapidjson::Value& operatie, CerereDeFoaie& cerere);

// What the undo step's body works with and hands back.
struct DesenInFoaie {
    const CerereDeFoaie& cerere;
    API_DatabaseInfo& foaia;
    Schimbare& schimbare;
    bool noua = false;         // the worksheet is made first, in the same step
    bool a_intrat = false;     // the worksheet was made current: the drawing began
    std::string eroare;        // the worksheet's or the drawing's refusal
    std::exception_ptr exceptie;  // thrown while drawing, rethrown once the host's call is over
};

// The body of the undo step "KERVO: desen în foaia de lucru" (`date` is a DesenInFoaie): makes the worksheet when
// it is new, draws inside it, then brings the previous database and window back; 0, or a host code when the
// worksheet could not be made or made current or the drawing stopped, so the host takes the whole step back.
GSErrCode DeseneazaInFoaie(void* date);

}  // namespace modelare
