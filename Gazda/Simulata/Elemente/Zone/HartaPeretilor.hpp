#pragma once
// The walls of one story as the stand-in host finds zones in them: a plane graph of the walls' reference lines
// (an arc wall by short chords along its arc, a polygonal wall by the straight body the stand-in keeps of it), a
// wall's end that stops inside another wall's body (or within 1 mm of it) reaching on across that body to the
// other's line, as a wall that meets the inner face of another does; the lines split where they cross or touch,
// their ends joined within 1 mm. Built once for a story's walls as they stand and asked for every zone found in
// them, so making every room of a story again costs one build and a walk around each room.
#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

#include "Simulata/Elemente/GeometrieElement.hpp"
#include "Simulata/Elemente/GrilaPlanului.hpp"
#include "Simulata/Model.hpp"

namespace simulata::zone_automate {

constexpr double kToleranta = 1e-3;  // ends and crossings join within 1 mm

// A straight piece of a wall: its reference line, the faces of its body across it, the body's outline.
struct PeretePlan {
    Punct a, b;
    AxaPerete axa;
    FetePerete fete;
    std::vector<Punct> corp;
};

// One piece of line between two points of the graph, along wall piece `perete`.
struct Muchie {
    int de, la, perete;
};

class HartaPeretilor {
public:
    HartaPeretilor(const Model& model, short etaj);

    // Whether the point lies inside a wall's body.
    bool InPerete(const Punct& punct) const;

    // The edges the ray from `punct` towards +x crosses, nearest first, each given to `incearca` until it says it
    // is done (true).
    template <typename F>
    void PeRaza(const Punct& punct, F&& incearca) const;

    // Each edge near the box (an edge may come more than once).
    template <typename F>
    void MuchiiInCutie(double x0, double y0, double x1, double y1, F&& f) const {
        muchii_in_grila_.InCutie(x0, y0, x1, y1, f);
    }

    // Half-edges: 2k runs along edge k, 2k + 1 against it.
    int De(int h) const { return h % 2 == 0 ? Edge(h).de : Edge(h).la; }
    int La(int h) const { return h % 2 == 0 ? Edge(h).la : Edge(h).de; }
    // The next half-edge around the face on the left of h: at h's end, the one just clockwise of the way back.
    int Urmatoarea(int h) const;
    // The half-edge that leaves the leftmost (then lowest) point of a group of joined walls with the outside of
    // the group on its left: where the walk around the group's outline starts; -1 for a point with no edge.
    int PrimaPeContur(int componenta) const;

    const std::vector<PeretePlan>& Pereti() const { return pereti_; }
    const std::vector<Punct>& Varfuri() const { return varfuri_; }
    const std::vector<Muchie>& Muchii() const { return muchii_; }
    // The group of joined walls a point of the graph belongs to.
    int Componenta(int varf) const { return componenta_[static_cast<std::size_t>(varf)]; }

private:
    const Muchie& Edge(int h) const { return muchii_[static_cast<std::size_t>(h / 2)]; }

    std::vector<PeretePlan> pereti_;
    std::vector<Punct> varfuri_;
    std::vector<Muchie> muchii_;
    std::vector<std::vector<int>> iesiri_;  // each point's outgoing half-edges, by angle
    std::vector<std::size_t> loc_;          // a half-edge's place among its start's
    std::vector<int> componenta_;
    std::vector<int> stanga_componentei_;  // each group's leftmost, then lowest, point
    GrilaPlanului corpuri_in_grila_, muchii_in_grila_;
};

template <typename F>
void HartaPeretilor::PeRaza(const Punct& punct, F&& incearca) const {
    // Column by column along the ray's row of cells: each crossing counts in the column it lies in, so an edge
    // that spans several columns is tried once, in order.
    const long long rand = muchii_in_grila_.Rand(punct.y);
    std::vector<std::pair<double, int>> atinse;
    for (long long coloana = muchii_in_grila_.Coloana(punct.x); coloana <= muchii_in_grila_.Ultima(); ++coloana) {
        atinse.clear();
        for (const int k : muchii_in_grila_.Celula(coloana, rand)) {
            const Punct& a = varfuri_[static_cast<std::size_t>(muchii_[static_cast<std::size_t>(k)].de)];
            const Punct& b = varfuri_[static_cast<std::size_t>(muchii_[static_cast<std::size_t>(k)].la)];
            if ((a.y > punct.y) == (b.y > punct.y)) continue;
            const double x = a.x + (punct.y - a.y) * (b.x - a.x) / (b.y - a.y);
            if (x > punct.x && muchii_in_grila_.Coloana(x) == coloana) atinse.emplace_back(x, k);
        }
        std::sort(atinse.begin(), atinse.end());
        for (const auto& [x, k] : atinse)
            if (incearca(k)) return;
    }
}

}  // namespace simulata::zone_automate
