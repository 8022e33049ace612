// The sections of the list that are not built yet: each answers a change with the same sentence, and reads as
// an empty object.
#include "setari/CiteazaText.hpp"
#include "setari/SectiuneSetari.hpp"

namespace setari {

namespace {

// Unused once every section is built; the file then goes.
[[maybe_unused]] std::string NuEIncaDisponibila(std::string_view nume) {
    return "secțiunea " + CiteazaText(nume) + " nu e încă disponibilă";
}

}  // namespace

#define KERVO_SECTIUNE_Gata(S, nume)
#define KERVO_SECTIUNE_Asteapta(S, nume)                                                                    \
    void Citeste##S(comenzi::Raspuns&) {}                                                                  \
    std::string Propune##S(const rapidjson::Value&, SchimbareSetare&) { return NuEIncaDisponibila(nume); } \
    std::string Aplica##S(const rapidjson::Value&, SchimbareSetare&) { return NuEIncaDisponibila(nume); }
#define KERVO_SECTIUNE_DUPA_STARE(S, nume, descriere, stare, plan, eticheta) KERVO_SECTIUNE_##stare(S, nume)
KERVO_SECTIUNI_SETARI(KERVO_SECTIUNE_DUPA_STARE)
#undef KERVO_SECTIUNE_DUPA_STARE
#undef KERVO_SECTIUNE_Asteapta
#undef KERVO_SECTIUNE_Gata

}  // namespace setari
