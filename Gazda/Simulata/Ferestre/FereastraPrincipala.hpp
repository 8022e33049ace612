#pragma once
// The host's main window in the window system of the stand-in (Linux): a captioned top-level window with a
// status bar at the bottom of its client area, on a screen with one monitor's work area. Made with the host,
// gone with it. Tests and scenarios change its size, DPI, status bar and state here; the system's time for
// the windows' timers passes, and the messages posted to the windows are delivered, as the host's loop runs.
// On Windows the system's own windows serve, and this does nothing.
#include <chrono>
#include <cstdint>
#include <optional>

namespace simulata {

struct Dreptunghi {
    int stanga = 0, sus = 0, dreapta = 0, jos = 0;
};

class FereastraPrincipala {
public:
    FereastraPrincipala();
    ~FereastraPrincipala();
    FereastraPrincipala(const FereastraPrincipala&) = delete;
    FereastraPrincipala& operator=(const FereastraPrincipala&) = delete;

    // The window's rectangle on the screen; its client area lies inside the frame, the status bar (22 pixels
    // at 96 DPI, scaled) along the client area's bottom.
    void SeteazaDreptunghiul(const Dreptunghi& fereastra);
    void SeteazaDpi(int dpi);
    // The status bar's first part, as wide as given (pixels) and as high as the bar; none: no status bar.
    void SeteazaBara(std::optional<int> latimea_partii);
    void Minimizeaza(bool minimizata);
    void Arata(bool vizibila);
    void Activeaza(bool activata);  // false: a modal dialog is open
    void SeteazaZonaDeLucru(const Dreptunghi& zona);

    std::uint32_t Id() const { return fereastra_; }
    Dreptunghi Client() const;
    std::optional<Dreptunghi> PartiaBarei() const;  // on the screen

    // Lets the system's time pass for the windows' timers, as much as passed since the last call.
    void TreceTimpul();
    // Delivers the messages posted to the system's windows (a button's click) before this turn of the loop, on
    // the calling thread; how many.
    int LivreazaPostate();

private:
    void Aseaza();

    std::uint32_t fereastra_ = 0;
    std::uint32_t bara_ = 0;
    Dreptunghi dreptunghi_{0, 0, 1600, 900};
    int dpi_ = 96;
    std::optional<int> latimea_partii_ = 500;
    std::chrono::steady_clock::time_point ultima_trecere_ = std::chrono::steady_clock::now();
};

}  // namespace simulata
