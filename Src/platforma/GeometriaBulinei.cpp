/*
 * Works out, as plain arithmetic on screen rectangles, where the badge and its notice go.
 * GeometriaDupaStare turns the stored state into a place: inside the status bar part when the
 * badge is docked and fits, otherwise free, measured from the client area's lower right corner.
 * StareaDupaLasare goes the other way after a drag. The stored distances are in 96 dpi units, so
 * they survive a change of scale.
 */
#include "platforma/GeometriaBulinei.hpp"

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace platforma {

int MulDiv(int v, int numarator, int numitor) {
    if (numitor == 0) return -1;
    const long long produs = static_cast<long long>(v) * numarator;
    long long cat = std::llabs(produs) / std::llabs(static_cast<long long>(numitor));
    const long long rest = std::llabs(produs) % std::llabs(static_cast<long long>(numitor));
    // Halves round away from zero: 5 * 1 / 2 leaves rest 1 and gives 3, and -5 gives -3 once the
    // sign is restored below.
    if (2 * rest >= std::llabs(static_cast<long long>(numitor))) ++cat;
    if ((produs < 0) != (numitor < 0)) cat = -cat;
    if (cat > std::numeric_limits<int>::max() || cat < std::numeric_limits<int>::min()) return -1;
    return static_cast<int>(cat);
}

bool ParteaIncapeBulina(const Dreptunghi& partea) { return partea.Latime() >= 120 && partea.Inaltime() >= 12; }

GeometriaBulinei GeometriaInBara(const Dreptunghi& p) {
    const int h = p.Inaltime();
    GeometriaBulinei g;
    // One pixel stays free above and below: a part 22 high gives a side of 20, set 7 in from the
    // right.
    g.latura = h - 2;
    g.margine = 0;
    g.x = p.dreapta - h / 3 - g.latura;
    g.y = p.sus + 1;
    return g;
}

GeometriaBulinei GeometriaLibera(const Dreptunghi& c, int dpi, std::int32_t dx, std::int32_t dy) {
    GeometriaBulinei g;
    g.latura = Scaleaza(52, dpi);
    g.margine = Scaleaza(8, dpi);
    const int w = g.Fereastra();
    // The left edge is applied last, so it wins when the client area is narrower than the window.
    g.x = std::max(c.stanga, std::min(c.dreapta - w, c.dreapta - g.margine - g.latura - Scaleaza(dx, dpi)));
    g.y = std::max(c.sus, std::min(c.jos - w, c.jos - g.margine - g.latura - Scaleaza(dy, dpi)));
    return g;
}

GeometriaBulinei GeometriaDupaStare(const StareaBulinei& stare, const std::optional<Dreptunghi>& partea,
                                   const Dreptunghi& client, int dpi) {
    if (!stare.libera && partea && ParteaIncapeBulina(*partea)) return GeometriaInBara(*partea);
    return GeometriaLibera(client, dpi, stare.dx, stare.dy);
}

bool DincoloDePrag(int dx, int dy, int prag) { return std::abs(dx) > prag || std::abs(dy) > prag; }

StareaBulinei StareaDupaLasare(StareaBulinei stare, const Dreptunghi& b, const std::optional<Dreptunghi>& partea,
                               const Dreptunghi& client, int dpi) {
    const int c = (b.sus + b.jos) / 2;
    // Only the height of the badge's middle decides docking, with 4 pixels of tolerance; the old
    // distances are kept.
    if (partea && ParteaIncapeBulina(*partea) && c >= partea->sus - 4 && c <= partea->jos + 4) {
        stare.libera = false;
        return stare;
    }
    stare.libera = true;
    // Uses the free size, not the dropped one, because a docked badge is smaller; its centre stays
    // put.
    const int d = Scaleaza(52, dpi);
    stare.dx = MulDiv(client.dreapta - (b.stanga + b.dreapta) / 2 - d / 2, 96, dpi);
    stare.dy = MulDiv(client.jos - c - d / 2, 96, dpi);
    return stare;
}

MarimiAviz MarimiAvizului(int dpi) {
    MarimiAviz m;
    for (int* v : {&m.umbra, &m.interior, &m.sigla, &m.latime, &m.raza, &m.spatiu, &m.masura, &m.ridicare,
                   &m.font_titlu, &m.font_text}) {
        *v = Scaleaza(*v, dpi);
    }
    return m;
}

int InaltimeaCartonasului(const MarimiAviz& m, int inaltime_titlu, int inaltime_text) {
    return std::max(2 * m.interior + m.sigla, 2 * m.interior + inaltime_titlu + inaltime_text + m.spatiu);
}

Punct PozitiaAvizului(const Dreptunghi& b, int margine, const MarimiAviz& m, int inaltime, const Dreptunghi& z) {
    const int a = m.umbra;
    // Lines up the card's right edge with the badge's visible one; the shadow lies outside both.
    Punct p{b.dreapta - margine - m.latime - a, b.sus + margine + a - m.ridicare - (inaltime + 2 * a)};
    p.x = std::min(p.x, z.dreapta - (m.latime + 2 * a));
    p.x = std::max(p.x, z.stanga);
    p.y = std::max(p.y, z.sus);
    return p;
}

}  // namespace platforma
