#pragma once
// The add-on's calls into the assistant's page: announcements to the user and selection changes. A page
// without the functions they call is left alone. Main thread.
#include <string>

namespace paleta {

class Paleta;
// Runs the page's window.kervoAnunt with the text.
void TrimiteAnuntInPagina(Paleta& paleta, const std::string& text);
// Runs the page's window.kervoSelectie, then gives the page test switches their turn.
void AnuntaSelectiaInPagina(Paleta& paleta);

// Hands an announcement to the assistant's page while the palette exists (shown or hidden).
void AnuntaInPaleta(const std::string& anunt);

}  // namespace paleta
