#include "Simulata/Elemente/Scari/MotorScara.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numbers>

namespace simulata {

namespace {

struct Vector {
    double x = 0.0, y = 0.0;
};

Vector Dintre(const Punct& a, const Punct& b) { return {b.x - a.x, b.y - a.y}; }
double Lungime(const Vector& v) { return std::hypot(v.x, v.y); }
Vector Unitar(const Vector& v) {
    const double l = Lungime(v);
    return l > 1e-12 ? Vector{v.x / l, v.y / l} : Vector{};
}
Vector Roteste(const Vector& v, double unghi) {
    const double c = std::cos(unghi), s = std::sin(unghi);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}
Vector NormalaStanga(const Vector& t) { return {-t.y, t.x}; }
Punct Muta(const Punct& p, const Vector& v, double d) { return {p.x + v.x * d, p.y + v.y * d}; }

double Arcul(const Numere& arce, std::size_t k) { return k < arce.size() ? arce[k] : 0.0; }

// The tangents of a segment at its start and its end: an arc's turn half its angle from its chord.
Vector TangentaLaInceput(const Punct& a, const Punct& b, double arc) { return Roteste(Unitar(Dintre(a, b)), -arc / 2.0); }
Vector TangentaLaCapat(const Punct& a, const Punct& b, double arc) { return Roteste(Unitar(Dintre(a, b)), arc / 2.0); }

// The length along a segment: its chord, or its arc's length.
double LungimeaSegmentului(const Punct& a, const Punct& b, double arc) {
    const double coarda = Lungime(Dintre(a, b));
    if (std::fabs(arc) <= 1e-9) return coarda;
    return coarda * (std::fabs(arc) / 2.0) / std::sin(std::fabs(arc) / 2.0);
}

// The line moved `d` to its left (right for d < 0): each point along the normal of its segments, a corner
// where its two segments' moved lines meet; an arc stays an arc of the same angle about the same centre.
Puncte Deplaseaza(const Puncte& linie, const Numere& arce, double d) {
    Puncte mutata;
    const std::size_t n = linie.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (i == 0) {
            mutata.push_back(Muta(linie[0], NormalaStanga(TangentaLaInceput(linie[0], linie[1], Arcul(arce, 0))), d));
            continue;
        }
        const Vector n1 = NormalaStanga(TangentaLaCapat(linie[i - 1], linie[i], Arcul(arce, i - 1)));
        if (i + 1 == n) {
            mutata.push_back(Muta(linie[i], n1, d));
            continue;
        }
        const Vector n2 = NormalaStanga(TangentaLaInceput(linie[i], linie[i + 1], Arcul(arce, i)));
        const double numitor = 1.0 + n1.x * n2.x + n1.y * n2.y;
        if (numitor < 1e-6) {  // the line turns back on itself: no corner to meet at
            mutata.push_back(Muta(linie[i], n1, d));
            continue;
        }
        mutata.push_back(Muta(linie[i], Vector{(n1.x + n2.x) / numitor, (n1.y + n2.y) / numitor}, d));
    }
    return mutata;
}

bool Incalca(const RegulaScarii& regula, double valoare) {
    return (regula.impune_minim && valoare < regula.minim - 1e-9) ||
           (regula.impune_maxim && valoare > regula.maxim + 1e-9);
}

}  // namespace

GSErrCode ConstruiesteScara(const CerereScara& cerere, ScaraFacuta& scara) {
    const std::size_t n = cerere.baza.size();
    if (n < 2 || !(cerere.latime > 0.0) || !(cerere.inaltime > 0.0)) return api::kParametriGresiti;
    for (const Punct& p : cerere.baza)
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) return api::kParametriGresiti;
    for (std::size_t k = 0; k + 1 < n; ++k)
        if (Lungime(Dintre(cerere.baza[k], cerere.baza[k + 1])) < 1e-6) return api::kParametriGresiti;
    const double w = cerere.latime;

    // The walking line on the flight's axis: the baseline on the left edge lies half the width left of it.
    const double spre_ax = cerere.pozitie == 0 ? -w / 2.0 : cerere.pozitie == 1 ? w / 2.0 : 0.0;
    const Puncte ax = Deplaseaza(cerere.baza, cerere.arce, spre_ax);

    // Each corner between two straight segments: a landing cuts half the width on either side of it; winders
    // turn through it, within the engine's limits.
    std::vector<bool> podest(n, false);
    for (std::size_t i = 1; i + 1 < n; ++i) {
        if (std::fabs(Arcul(cerere.arce, i - 1)) > 1e-9 || std::fabs(Arcul(cerere.arce, i)) > 1e-9) continue;
        const Vector u1 = Unitar(Dintre(ax[i - 1], ax[i])), u2 = Unitar(Dintre(ax[i], ax[i + 1]));
        const double cotitura = std::acos(std::clamp(u1.x * u2.x + u1.y * u2.y, -1.0, 1.0)) * 180.0 / std::numbers::pi;
        if (cotitura < 1e-6) continue;
        const int fel = i < cerere.cotituri.size() && cerere.cotituri[i] != 0 ? cerere.cotituri[i] : 1;
        if (fel == 1) {
            podest[i] = true;
            continue;
        }
        if (fel != 2 && fel != 3) return api::kParametriGresiti;
        if (cotitura > kCotituraMaximaBalansate + 1e-9) return api::kScaraImposibila;
        if (fel == 2 && (Lungime(Dintre(ax[i - 1], ax[i])) < w - 1e-9 || Lungime(Dintre(ax[i], ax[i + 1])) < w - 1e-9))
            return api::kScaraImposibila;
    }
    // Where each segment of the axis starts and ends once the landings are cut.
    Puncte inceput(ax), capat(ax);
    for (std::size_t i = 1; i + 1 < n; ++i) {
        if (!podest[i]) continue;
        capat[i] = Muta(ax[i], Unitar(Dintre(ax[i - 1], ax[i])), -w / 2.0);
        inceput[i] = Muta(ax[i], Unitar(Dintre(ax[i], ax[i + 1])), w / 2.0);
    }
    scara = ScaraFacuta{};
    scara.pas.push_back(inceput[0]);
    for (std::size_t k = 0; k + 1 < n; ++k) {
        const double arc = Arcul(cerere.arce, k);
        if (std::fabs(arc) <= 1e-9) {
            // What the landings leave of a straight segment must still go forward.
            const Vector d = Dintre(ax[k], ax[k + 1]), ramas = Dintre(inceput[k], capat[k + 1]);
            if (d.x * ramas.x + d.y * ramas.y < 1e-6) return api::kScaraImposibila;
        }
        scara.pas.push_back(capat[k + 1]);
        scara.arce_pas.push_back(arc);
        scara.margini.push_back(0);
        if (k + 1 < n - 1 && podest[k + 1]) {
            scara.pas.push_back(inceput[k + 1]);
            scara.arce_pas.push_back(0.0);
            scara.margini.push_back(1);
        }
    }

    // The risers, and the treads sharing the flights.
    double zbor = 0.0;
    for (std::size_t j = 0; j < scara.margini.size(); ++j)
        if (scara.margini[j] == 0) zbor += LungimeaSegmentului(scara.pas[j], scara.pas[j + 1], scara.arce_pas[j]);
    int contratrepte = 0;
    if (cerere.valori_date) {
        contratrepte = cerere.contratrepte;
    } else {
        const double preferata = cerere.inaltime_treapta > 0.0 ? cerere.inaltime_treapta : kInaltimeaTreptei;
        contratrepte = static_cast<int>(std::max(2L, std::lround(cerere.inaltime / preferata)));
    }
    if (contratrepte < 2) return api::kScaraImposibila;
    const int trepte = contratrepte - 1;
    const double h = cerere.inaltime / contratrepte;
    double b = zbor / trepte;
    if (!cerere.valori_date) {
        // The tool's own going stays within its enforced bounds: the last flight ends where its treads end.
        double tinut = b;
        if (cerere.b.impune_minim) tinut = std::max(tinut, cerere.b.minim);
        if (cerere.b.impune_maxim) tinut = std::min(tinut, cerere.b.maxim);
        std::size_t ultima = scara.margini.size();
        while (ultima > 0 && scara.margini[ultima - 1] != 0) --ultima;
        if (std::fabs(tinut - b) > 1e-12 && ultima > 0 && std::fabs(scara.arce_pas[ultima - 1]) <= 1e-9) {
            const std::size_t j = ultima - 1;
            const Vector d = Dintre(scara.pas[j], scara.pas[j + 1]);
            const double lungime = Lungime(d) + (tinut - b) * trepte;
            if (lungime < 0.01) return api::kScaraImposibila;
            const Vector mutare{Unitar(d).x * (lungime - Lungime(d)), Unitar(d).y * (lungime - Lungime(d))};
            for (std::size_t i = j + 1; i < scara.pas.size(); ++i) scara.pas[i] = Muta(scara.pas[i], mutare, 1.0);
            b = tinut;
        }
    }
    if (b < kTreaptaMinima - 1e-9) return api::kScaraImposibila;
    if (Incalca(cerere.h, h) || Incalca(cerere.b, b) || Incalca(cerere.pas, 2.0 * h + b) || Incalca(cerere.suma, h + b))
        return api::kScaraImposibila;
    scara.contratrepte = contratrepte;
    scara.trepte = trepte;
    scara.inaltime_treapta = h;
    scara.latime_treapta = b;
    scara.stanga = Deplaseaza(scara.pas, scara.arce_pas, w / 2.0);
    scara.dreapta = Deplaseaza(scara.pas, scara.arce_pas, -w / 2.0);
    return NoError;
}

bool PotrivesteLinia(CerereScara& cerere) {
    ScaraFacuta scara;
    const GSErrCode cod = ConstruiesteScara(cerere, scara);
    if (cod == NoError) return true;
    const std::size_t n = cerere.baza.size();
    if (cod != api::kScaraImposibila || n < 2 || std::fabs(Arcul(cerere.arce, n - 2)) > 1e-9) return false;
    const Punct capat = cerere.baza.back();
    const Vector u = Unitar(Dintre(cerere.baza[n - 2], capat));
    for (int pas = 1; pas <= 200; ++pas) {
        cerere.baza.back() = Muta(capat, u, 0.05 * pas);
        if (ConstruiesteScara(cerere, scara) == NoError) return true;
    }
    cerere.baza.back() = capat;
    return false;
}

}  // namespace simulata
