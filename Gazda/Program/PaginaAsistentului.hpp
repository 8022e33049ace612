#pragma once
// The assistant's page as the host program serves it. The host's browser reaches no network: the page is a
// file's content, served at the address the add-on's palette loads, which is the portal's page in its palette
// mode. The program chooses the portal and hands its choice to the add-on in KERVO_PORTAL, so both agree.
#include <ostream>
#include <string>

#include "Simulata/Gazda/Gazda.hpp"

namespace program {

// KERVO_PORTAL when it holds 1 to 510 bytes, else the account portal's public address; put back into
// KERVO_PORTAL for the add-on to read.
std::string AlegePortalul();

// Serves the file's content at the chosen portal's palette page and says where; false, with the reason
// printed, when the file cannot be read.
bool ServestePagina(simulata::Gazda& gazda, const std::string& cale, std::ostream& iesire);

}  // namespace program
