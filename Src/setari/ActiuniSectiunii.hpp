#pragma once
// A section's actions as one table: each `actiune` with its propose and apply steps over what the section read
// before (its parameters, or the operation itself), so that a section names what it does in one place; an action
// the table lacks is refused with the section's own sentence. Main thread.
#include <cstddef>
#include <string>
#include <string_view>

#include "setari/SchimbareSetare.hpp"

namespace setari {

// One action of a section whose steps work on `P`, what the section read before choosing the action.
template <class P>
struct ActiuneSectiune {
    std::string_view actiune;
    std::string (*propune)(P& p, SchimbareSetare& schimbare);
    std::string (*aplica)(P& p, SchimbareSetare& schimbare);
};

// The row of the operation's action; nullptr when the table has none.
template <class P, std::size_t N>
const ActiuneSectiune<P>* GasesteActiunea(const ActiuneSectiune<P> (&actiuni)[N], std::string_view actiune) {
    for (const ActiuneSectiune<P>& a : actiuni)
        if (a.actiune == actiune) return &a;
    return nullptr;
}

// The propose step of the operation's action, or `alta` (the section's refusal of any other action).
template <class P, std::size_t N>
std::string PropuneActiunea(const ActiuneSectiune<P> (&actiuni)[N], P& p, SchimbareSetare& schimbare,
                            std::string_view alta) {
    const ActiuneSectiune<P>* a = GasesteActiunea(actiuni, schimbare.actiune);
    return a != nullptr ? a->propune(p, schimbare) : std::string(alta);
}

// The apply step of the operation's action, or `alta`.
template <class P, std::size_t N>
std::string AplicaActiunea(const ActiuneSectiune<P> (&actiuni)[N], P& p, SchimbareSetare& schimbare,
                           std::string_view alta) {
    const ActiuneSectiune<P>* a = GasesteActiunea(actiuni, schimbare.actiune);
    return a != nullptr ? a->aplica(p, schimbare) : std::string(alta);
}

}  // namespace setari
