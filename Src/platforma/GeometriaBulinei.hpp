#pragma once
// The badge's and its notice bubble's geometry: where the badge sits (in the status bar's corner or freely,
// by its distances from the main window's client corner), where a drop leaves it, and where the bubble goes.
// Pure rules, the same for both backends; lengths in pixels of the screen, distances kept in 96-DPI pixels.
#include <cstdint>
#include <optional>

namespace platforma {

struct Dreptunghi {
    int stanga = 0, sus = 0, dreapta = 0, jos = 0;
    int Latime() const { return dreapta - stanga; }
    int Inaltime() const { return jos - sus; }
    bool operator==(const Dreptunghi&) const = default;
};

struct Punct {
    int x = 0, y = 0;
    bool operator==(const Punct&) const = default;
};

// The badge's stored state.
struct StareaBulinei {
    std::int32_t dx = 28;  // free place: from the client area's right edge to the disc's, 96-DPI pixels
    std::int32_t dy = 60;  // the same from the bottom edges
    bool ascunsa = false;  // the user hid the badge
    bool libera = false;   // placed by dx, dy instead of in the status bar
    bool operator==(const StareaBulinei&) const = default;
};

// Where the badge is painted: the window's top-left on the screen, the disc's diameter and the transparent
// border around it (the window is a square of latura + 2 × margine).
struct GeometriaBulinei {
    int x = 0, y = 0, latura = 0, margine = 0;
    int Fereastra() const { return latura + 2 * margine; }
    bool operator==(const GeometriaBulinei&) const = default;
};

// v × numarator / numitor rounded half away from zero, as the system's MulDiv; -1 when numitor is 0 or the
// result does not fit in 32 bits.
int MulDiv(int v, int numarator, int numitor);
// A 96-DPI length at `dpi`.
inline int Scaleaza(int v, int dpi) { return MulDiv(v, dpi, 96); }

// The status bar's first part serves as the badge's corner only from 120 × 12 pixels up.
bool ParteaIncapeBulina(const Dreptunghi& partea);

// In the status bar's corner, from its first part's rectangle on the screen.
GeometriaBulinei GeometriaInBara(const Dreptunghi& partea);
// Free, from the main window's client area on the screen, its DPI and the stored distances; kept inside the
// client area.
GeometriaBulinei GeometriaLibera(const Dreptunghi& client, int dpi, std::int32_t dx, std::int32_t dy);
// Where the badge goes: the bar's corner unless placed freely or the bar has no usable first part.
GeometriaBulinei GeometriaDupaStare(const StareaBulinei& stare, const std::optional<Dreptunghi>& partea,
                                   const Dreptunghi& client, int dpi);

// A drag starts only when the cursor went further than the threshold on either axis.
bool DincoloDePrag(int dx, int dy, int prag);

// What a drop of the badge (its window rectangle) makes of the state: back into the bar when its centre lies
// within 4 pixels of the bar's part, else free with new distances.
StareaBulinei StareaDupaLasare(StareaBulinei stare, const Dreptunghi& bulina, const std::optional<Dreptunghi>& partea,
                               const Dreptunghi& client, int dpi);

// The bubble's layout values at a DPI (96-DPI values scaled).
struct MarimiAviz {
    int umbra = 8, interior = 12, sigla = 30, latime = 340, raza = 10, spatiu = 3, masura = 110, ridicare = 6,
        font_titlu = 13, font_text = 12;
    int Coloana() const { return latime - 3 * interior - sigla; }  // the text column's width
};
MarimiAviz MarimiAvizului(int dpi);
// The card's height from the title's and the notice's measured heights (whole pixels).
int InaltimeaCartonasului(const MarimiAviz& m, int inaltime_titlu, int inaltime_text);
// The bubble window's top-left: its card's right edge on the disc's right edge, its bottom `ridicare` above
// the disc; then pushed inside the work area on the left, the right and the top.
Punct PozitiaAvizului(const Dreptunghi& bulina, int margine, const MarimiAviz& m, int inaltime,
                      const Dreptunghi& zona_de_lucru);

}  // namespace platforma
