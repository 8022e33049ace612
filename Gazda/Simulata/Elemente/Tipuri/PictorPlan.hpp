#pragma once
// What an element kind draws in the plan, on a painter that knows no element kind: shapes placed in the plan's
// metres; the picture's own sizes (line widths, texts, ticks) in its points. The host's pictures
// (Ferestre/DesenareCairo.cpp) give each kind's descriptor every element at each pass of the plan, bottom to top.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Simulata/Model.hpp"

namespace simulata {

// A colour of 0..1 parts; `a` is its opacity, below 1 for what lets the elements under it show through.
struct Culoare {
    double r, g, b;
    double a = 1.0;
};

// What the rest's pass draws in, unless the element is highlighted.
inline constexpr Culoare kCuloareDesen{0.2, 0.2, 0.2};

// The passes of the plan, bottom to top: slabs, zones, roofs, walls, openings, the rest, then texts.
enum class StratPlan { Imagini, Placi, Zone, Acoperisuri, Pereti, Deschideri, Desen, Texte };

// Every line is as wide as the plan's scale makes it.
class PictorPlan {
public:
    virtual ~PictorPlan() = default;

    // The picture's points per metre of the plan.
    virtual double Scara() const = 0;
    // A closed outline with its holes: filled with `umplere` between them, then every edge drawn with `margine`
    // (dashed when `intrerupta`), each when given.
    virtual void Poligon(const std::vector<Punct>& puncte, const std::vector<std::vector<Punct>>& goluri,
                         std::optional<Culoare> umplere, std::optional<Culoare> margine, bool intrerupta) = 0;
    // A closed outline without holes.
    void Poligon(const std::vector<Punct>& puncte, std::optional<Culoare> umplere, std::optional<Culoare> margine,
                 bool intrerupta = false) {
        Poligon(puncte, {}, umplere, margine, intrerupta);
    }
    virtual void Linie(const Punct& a, const Punct& b, Culoare culoare) = 0;
    // An open line through the points, in order: its last point is not joined to its first.
    virtual void LiniaFranta(const std::vector<Punct>& puncte, Culoare culoare) = 0;
    // The arc about `centru` from the angle `de_la` turning clockwise to `pana_la` (radians, from the plan's x
    // axis counter-clockwise).
    virtual void ArcOrar(const Punct& centru, double raza, double de_la, double pana_la, Culoare culoare) = 0;
    // A circle's outline.
    virtual void Cerc(const Punct& centru, double raza, Culoare culoare) = 0;
    // A filled square, its sides along the plan's axes.
    virtual void Patrat(const Punct& centru, double latura, Culoare culoare) = 0;
    // A measured line: the line, a slanted tick at each end and its text above its middle.
    virtual void LinieCotata(const Punct& a, const Punct& b, const std::string& text, Culoare culoare) = 0;
    // A picture's pixels (red, green, blue, rows from the top) stretched over a box of the plan from its corner
    // `colt`, `latime` by `inaltime` metres, turned about that corner by `rotire` radians. A painter that shows
    // no pictures draws nothing.
    virtual void Imagine(const std::vector<std::uint8_t>& rgb, int latime_px, int inaltime_px, const Punct& colt,
                         double latime, double inaltime, double rotire) {
        static_cast<void>(rgb), static_cast<void>(latime_px), static_cast<void>(inaltime_px), static_cast<void>(colt);
        static_cast<void>(latime), static_cast<void>(inaltime), static_cast<void>(rotire);
    }
    // A line of text centred on `punct`, `marime` points high, lowered by `coborat` points.
    virtual void Text(const std::string& text, const Punct& punct, double marime, Culoare culoare,
                      double coborat = 0.0) = 0;
};

// One element drawn at one pass: the model it is part of, and the colour it is highlighted with, when it is.
struct DesenInPlan {
    const Model& model;
    StratPlan strat;
    std::optional<Culoare> evidentiat;
    PictorPlan& pictor;

    // The element's colour: its highlight's, else its kind's own.
    Culoare Culoarea(Culoare proprie) const { return evidentiat.value_or(proprie); }
};

}  // namespace simulata
