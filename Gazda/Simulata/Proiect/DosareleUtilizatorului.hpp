#pragma once
// The user's folders as the host finds them, by the stand-in's own reading of the system: the documents folder
// and the local application data as the system names them, and the folder of the host's own templates in the
// user's home.
#include "text/Text.hpp"

namespace simulata {

// The documents folder: on Windows the system's known folder; elsewhere the XDG user folder of documents
// (user-dirs.dirs under $XDG_CONFIG_HOME or ~/.config), else ~/Documents; made when missing, as every account has
// one. "" when the user has no home.
platforma::TextLat DosarulDocumentelor();

// The local application data: on Windows the system's known folder; elsewhere $XDG_DATA_HOME, else
// ~/.local/share. "" when the user has no home.
platforma::TextLat DosarulDatelorLocale();

// "Archicad 28/Templates" in the user's home (the profile folder on Windows), made when missing, as an
// installed host has it; "" when the user has no home or it cannot be made.
platforma::TextLat DosarulSabloanelorGazdei();

}  // namespace simulata
