#pragma once
// The stand-in's window system on Linux: what the system's window functions are to the host and to an add-on on
// Windows. One per process, in a shared library of its own, so that the host program and the add-on it loads
// see the same windows. It holds top-level and child windows with their rectangles, owners, flags and pixels
// (a layered window's image), one monitor's work area, the cursor, the mouse capture, timers and the pop-up
// menu a window tracks. The host makes its main window here; tests and scenarios set its size, status bar,
// DPI and state, move the mouse, click, let time pass and pick menu rows.
//
// Every function may be called from any thread; a window's procedure is called on the thread that caused the
// message (the host's main thread for timers, mouse and menus) or, for a posted message, on the thread whose
// loop delivers it, never with the system's lock held.
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace ecran {

using Fereastra = std::uint32_t;  // 0: none

struct Dreptunghi {
    int stanga = 0, sus = 0, dreapta = 0, jos = 0;
    int Latime() const { return dreapta - stanga; }
    int Inaltime() const { return jos - sus; }
    bool Contine(int x, int y) const { return x >= stanga && x < dreapta && y >= sus && y < jos; }
    bool operator==(const Dreptunghi&) const = default;
};

struct Punct {
    int x = 0, y = 0;
    bool operator==(const Punct&) const = default;
};

// What a window's procedure is told. The cursor's position is read with PozitiaCursorului.
enum class Mesaj { Ceas, MiscareMouse, ApasareStanga, EliberareStanga, EliberareDreapta, CapturaPierduta, MouseIesit };
// `parametru`: the timer's identifier for Ceas, 0 otherwise.
using Procedura = std::function<void(Fereastra, Mesaj, int parametru)>;

// Premultiplied ARGB, one 32-bit word a pixel (alpha in the top byte), rows from the top.
struct Imagine {
    int latime = 0, inaltime = 0;
    std::vector<std::uint32_t> pixeli;
    std::uint32_t Pixel(int x, int y) const { return pixeli[static_cast<std::size_t>(y * latime + x)]; }
};

struct Descriere {
    std::string clasa;
    std::u16string titlu;
    Fereastra parinte = 0;     // a child window lies inside its parent; 0: top-level
    Fereastra proprietar = 0;  // a top-level window follows its owner's minimising
    Dreptunghi dreptunghi;     // on the screen
    bool cu_titlu = false;     // the caption bits of the style (border and dialog frame)
    bool vizibila = false;
    Procedura procedura;
    std::uint32_t proces = 0;  // 0: this program; another number: a window of another program (tests)
};

// A window as it stands.
struct Stare {
    Fereastra id = 0;
    std::string clasa;
    std::u16string titlu;
    Fereastra parinte = 0, proprietar = 0;
    Dreptunghi dreptunghi;
    std::optional<Dreptunghi> client;  // on the screen; the window's rectangle when not set
    bool cu_titlu = false;
    bool vizibila = false;
    bool minimizata = false;
    bool activata = true;  // false while a modal dialog of its own is open
    int dpi = 96;
    std::optional<Dreptunghi> partea0;  // a status bar's first part, in the bar's client coordinates
    std::u16string sfat;                // a layered window's tooltip text
    Imagine imagine;                    // a layered window's last image
    std::uint32_t proces = 0;           // 0: this program
    Dreptunghi ClientPeEcran() const { return client.value_or(dreptunghi); }
};

// One row of a pop-up menu.
struct RandMeniu {
    int id = 0;
    std::u16string text;
    bool gri = false;
    bool separator = false;
    std::vector<RandMeniu> submeniu;
};

// Windows.
Fereastra Creeaza(const Descriere& descriere);
void Distruge(Fereastra fereastra);  // with its children
bool Exista(Fereastra fereastra);
std::optional<Stare> Citeste(Fereastra fereastra);
std::vector<Fereastra> FerestreDeSus();          // in creation order
std::vector<Fereastra> Descendenti(Fereastra f);  // every level, in creation order
void Arata(Fereastra fereastra, bool vizibila);
void Minimizeaza(Fereastra fereastra, bool minimizata);
void Activeaza(Fereastra fereastra, bool activata);
void SeteazaDreptunghiul(Fereastra fereastra, const Dreptunghi& dreptunghi);
void SeteazaClientul(Fereastra fereastra, const Dreptunghi& client_pe_ecran);
void SeteazaDpi(Fereastra fereastra, int dpi);
void SeteazaPartea0(Fereastra bara, std::optional<Dreptunghi> partea);
void SeteazaProprietarul(Fereastra fereastra, Fereastra proprietar);
void Muta(Fereastra fereastra, int x, int y);  // keeps the size
void SeteazaSfatul(Fereastra fereastra, const std::u16string& text);
// A layered window's new image at (x, y); the window takes the image's size.
void ActualizeazaStratul(Fereastra fereastra, Imagine imagine, int x, int y);

// The screen: the work area of its one monitor and the system's drag threshold (horizontal, in pixels).
void SeteazaZonaDeLucru(const Dreptunghi& zona);
Dreptunghi ZonaDeLucru();
void SeteazaPragulDeTragere(int pixeli);
int PragulDeTragere();

// The mouse. MutaMouse sends the move to the window that holds the capture or lies under the cursor, and
// tells the window it left when it asked to be told. The buttons act on the same window.
Punct PozitiaCursorului();
void MutaMouse(int x, int y);
void ApasaStanga();
void ElibereazaStanga();
void ClicDreapta();
void Capteaza(Fereastra fereastra);
void ElibereazaCaptura();  // the window that held it is told it lost it
void UrmaresteIesirea(Fereastra fereastra);
Fereastra FereastraDeSubCursor();

// Timers: the system's time passes only through TreceTimpul, which fires every due timer in order.
void PornesteCeasul(Fereastra fereastra, int id, int milisecunde);  // a running one starts over
void OpresteCeasul(Fereastra fereastra, int id);
bool CeasulMerge(Fereastra fereastra, int id);
void TreceTimpul(int milisecunde);

// Pop-up menus: the window's menu is recorded and answered with the row picked ahead (0: none).
int UrmaresteMeniul(Fereastra proprietar, Punct unde, const std::vector<RandMeniu>& randuri);
void AlegeInMeniu(int id);  // for the next menu
std::optional<std::vector<RandMeniu>> UltimulMeniu();

// A button's click as the system posts it: queued for the button's owner, whose message loop tells the
// button's procedure the press and the release of the left button on a later turn (LivreazaPostate). False
// when the window is gone already.
bool PosteazaClic(Fereastra buton);
// One turn of the owner's message loop: the messages posted before it, in the order they were posted, each told
// to its window's procedure on the calling thread; one whose window is gone by then is dropped. Those posted
// meanwhile wait for the next turn. How many were delivered.
int LivreazaPostate();
// Sleeps until a message is posted or `limita` passes; true when a posted message waits for a turn.
bool AsteaptaPostate(std::chrono::milliseconds limita);

// Forgets every window, timer and setting (tests).
void Goleste();

}  // namespace ecran
