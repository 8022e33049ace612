#pragma once
// The badge's and the notice bubble's windows as the system gives them: on Windows layered pop-up windows
// painted with GDI+, a tooltip, timers, a pop-up menu and the registry; on Linux the stand-in's window
// system, painted with cairo and pango. The rules of where and when (the add-on's badge logic) stay above;
// here are only the windows, their painting and the badge's stored state. Main thread only, like the windows.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platforma/GeometriaBulinei.hpp"
#include "text/Text.hpp"

namespace platforma {

// What the badge's window tells the add-on (cursor setting, mouse activation and the bubble's own clicks
// are answered inside).
enum class MesajBulina { Ceas1, Ceas2, MiscareMouse, ApasareStanga, EliberareStanga, EliberareDreapta,
                         CapturaPierduta, MouseIesit };
using TratareaBulinei = void (*)(MesajBulina mesaj);

// The stored state: defaults for what cannot be read; false when nothing could be written.
StareaBulinei CitesteStareaBulinei(StareaBulinei implicita = {});
bool ScrieStareaBulinei(const StareaBulinei& stare);

// How the making of the windows went.
struct PornireaBulinei {
    bool grafica = false;        // the painting library started
    bool fereastra = false;      // the badge window exists
    unsigned long cod = 0;       // the system's error code when it does not
    bool sigla = false;          // the logo could be read
};
// Makes the badge (hidden, 1 × 1 at 0, 0), its tooltip and the bubble, reads the logo (a PNG image) and
// starts timer 1 (250 ms). On a failure everything made is undone.
PornireaBulinei CreeazaFerestreleBulinei(std::span<const unsigned char> sigla_png, TratareaBulinei procedura);
// Stops the timers, destroys the windows, frees the logo and the painting library.
void DistrugeFerestreleBulinei();
bool ExistaFereastraBulinei();

// The host's main window as the badge sees it.
struct FereastraPrincipala {
    bool vizibila = false;
    bool minimizata = false;
    bool activata = false;                 // false while a modal dialog is open
    Dreptunghi client;                     // its client area on the screen
    int dpi = 96;                          // never below 1
    std::optional<Dreptunghi> partea_bara;  // the widest status bar's first part on the screen
};
// Searches the host's main window when it is not known or no longer exists and makes it the badge's and the
// bubble's owner; true when one is known (`noua`: it was found just now).
bool GasesteFereastraPrincipala(bool& noua);
bool ExistaFereastraPrincipala();
std::optional<FereastraPrincipala> CitesteFereastraPrincipala();

// The badge window.
void PicteazaBulina(const GeometriaBulinei& g, bool conectat, bool paleta, bool deasupra);
void ArataBulina();  // without activating it
void AscundeBulina();
void SeteazaSfatulBulinei(const std::string& text);
Dreptunghi DreptunghiulBulinei();
void MutaBulina(int x, int y);  // without resizing, activating or changing the Z order
bool MouseulEPesteBulina();
void UrmaresteIesireaMouseului();
void CapteazaMouseul();
void ElibereazaMouseul();
Punct PozitiaCursorului();
int PragulDeTragere();
void PornesteCeasul(int id, int milisecunde);  // on the badge; a running one starts over
void OpresteCeasul(int id);

// The bubble: paints the notice, places it above the badge (whose border is `margine`) inside the work area
// and shows it; false when the image could not be made (the bubble stays as it was).
bool PicteazaAvizul(const TextLat& text, int margine);
bool AvizulEVizibil();
void AscundeAvizul();

// The badge's pop-up menu at a screen point: the chosen identifier, 0 for none.
struct RandMeniuBulina {
    int id = 0;
    std::string text;  // UTF-8
    bool gri = false;
    bool separator = false;
    std::vector<RandMeniuBulina> submeniu;  // a submenu row when not empty
};
int ArataMeniulBulinei(Punct unde, const std::vector<RandMeniuBulina>& randuri);

}  // namespace platforma
