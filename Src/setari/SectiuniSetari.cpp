/*
 * Builds the table of sections from one macro list, each row tying a name to its read, propose and
 * apply functions, and offers an exact-name lookup, null when nothing matches, and the names
 * joined in table order.
 */
#include "setari/SectiuneSetari.hpp"

namespace setari {

#define KERVO_RANDUL_SECTIUNII(S, nume, descriere, stare, plan, eticheta) {nume, descriere, &Citeste##S, &Propune##S, &Aplica##S},
const SectiuneSetari SectiuniSetari[kNumarSectiuni] = {KERVO_SECTIUNI_SETARI(KERVO_RANDUL_SECTIUNII)};
#undef KERVO_RANDUL_SECTIUNII

const SectiuneSetari* GasesteSectiunea(std::string_view nume) {
    for (const SectiuneSetari& sectiune : SectiuniSetari)
        if (sectiune.nume == nume) return &sectiune;
    return nullptr;
}

std::string EnumeraSectiunile() {
    std::string lista;
    for (const SectiuneSetari& sectiune : SectiuniSetari) {
        if (!lista.empty()) lista += ", ";
        lista += sectiune.nume;
    }
    return lista;
}

}  // namespace setari
