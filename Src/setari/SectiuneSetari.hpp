#pragma once
// The settings sections: the row each has in the section table. A section reads itself as JSON,
// checks and describes a requested change, and makes that change through the host.
//
// One list, many derived parts: the rows of KERVO_SECTIUNI_SETARI (model/ListaSectiunilor.hpp). From the list
// come the declarations of Citeste<S>, Propune<S> and Aplica<S>, the rows of SectiuniSetari in the same order,
// and, for a section still `Asteapta`, stand-in functions that answer that it is not available yet (SectiuniInAsteptare.cpp). A section that is built defines its three functions
// and turns its state to `Gata`.
#include <cstddef>
#include <string>
#include <string_view>

#include <rapidjson/document.h>

#include "json/Raspuns.hpp"
#include "model/ListaSectiunilor.hpp"
#include "setari/SchimbareSetare.hpp"

namespace setari {

// A section's three functions. The read writes the section's state as the members of the object the caller
// opened under the section's name, and changes nothing. The propose checks the operation `op` without changing
// the model: "" when valid (then `descriere` is written, and `sterge`, `anulare`, `etaj`, `atentie` where the
// change calls for them), else one Romanian sentence. The apply repeats its checks and makes the change: "" when
// made, else the error.
using CitireSectiune = void (*)(comenzi::Raspuns& obiect);
using SchimbareSectiune = std::string (*)(const rapidjson::Value& op, SchimbareSetare& schimbare);

struct SectiuneSetari {
    std::string_view nume;       // lower case, words joined by "_": the value of `sectiune` that names it
    std::string_view descriere;  // what it holds, for the listing
    CitireSectiune citeste;
    SchimbareSectiune propune;
    SchimbareSectiune aplica;
};

#define KERVO_DECLARA_SECTIUNEA(S, nume, descriere, stare, plan, eticheta)                        \
    void Citeste##S(comenzi::Raspuns& obiect);                                    \
    std::string Propune##S(const rapidjson::Value& op, SchimbareSetare& schimbare); \
    std::string Aplica##S(const rapidjson::Value& op, SchimbareSetare& schimbare);
KERVO_SECTIUNI_SETARI(KERVO_DECLARA_SECTIUNEA)
#undef KERVO_DECLARA_SECTIUNEA

#define KERVO_NUMARA_SECTIUNEA(S, nume, descriere, stare, plan, eticheta) +1
inline constexpr std::size_t kNumarSectiuni = 0 KERVO_SECTIUNI_SETARI(KERVO_NUMARA_SECTIUNEA);
#undef KERVO_NUMARA_SECTIUNEA

// The table, constant, in the list's order.
extern const SectiuneSetari SectiuniSetari[kNumarSectiuni];

// The row whose name has exactly the bytes of `nume` (case counts, nothing trimmed); null when none.
const SectiuneSetari* GasesteSectiunea(std::string_view nume);

// Every name in table order, joined by ", ": the list the error texts give.
std::string EnumeraSectiunile();

}  // namespace setari
