#pragma once
// The stair builder: a new stair from the Stair tool's defaults along the given line, tried in a fixed list of
// attempts (the turn asked for, winders, the flight fitted to the line, the tool's own rules, the line corrected
// by the host's solver), each from the defaults again, the first the host accepts kept. Its warnings say what it
// gave up, and the made stair's summary (risers, treads, walking line) follows them. Runs inside the change
// command's undo step; opens none. Main thread.
#include <string>

#include "Api/Element.hpp"
#include "Api/ElementMemo.hpp"
#include "modelare/motor/Operatie.hpp"
#include "modelare/scari/ParametriScara.hpp"

namespace modelare {

// The new stair's GUID into `noi`, the warnings into `atentie`; "" on success, else the refusal.
std::string PuneScaraPeLinie(const ParametriScara& p, Schimbare& schimbare);

// The given line and its turns into the memo's baseline (the blocks the memo had there go back first); 0, or the
// host's code when a block cannot be made (the memo's blocks are the caller's on every path).
GSErrCode PuneLiniaInMemo(const ParametriScara& p, bool aplica_cotitura, API_ElementMemo& memo, int balansare);

// The summary of the made stair read back; "" when it cannot be read.
std::string CitesteScaraFacuta(const API_Guid& guid, const ParametriScara& p);

// `atentie` grows by "; " and the text, or becomes it.
void AdaugaAtentie(Schimbare& schimbare, const std::string& text);

}  // namespace modelare
