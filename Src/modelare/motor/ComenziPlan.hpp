#pragma once
// The commands that manage the approved plan: `plan` proposes one, which becomes active with the user's yes
// (in a dialog in Archicad, or in the assistant's chat through a proposal); `plan_incheie` lets the assistant
// end its own plan. Main thread, through the dispatcher.
#include <string>

namespace modelare {

// `plan`: throws comenzi::Eroare for every refusal.
std::string ComandaPlan(const std::string& parametri);

// Checks a plan's parameters (JSON text) and, with the user's yes, makes it the active plan. `aprobat_deja`:
// the user approved it in the chat already, and its stories are those the stored proposal recorded, found where they
// stand now; `prin_chat` (when not approved yet): store it as a proposal for the chat, with its stories' ids and
// names, instead of asking in a dialog. Throws comenzi::Eroare before anything changes.
std::string AprobaPlanul(const std::string& parametri, bool aprobat_deja, bool prin_chat);

// `plan_incheie`: ends the active plan when its id is the one given; never throws for bad parameters.
std::string ComandaPlanIncheie(const std::string& parametri);

}  // namespace modelare
