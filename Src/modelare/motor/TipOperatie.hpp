#pragma once
// The change engine's side of the one list of change types (baza/TipuriOperatii.hpp): the declarations of each
// type's functions, and the row by which preparation and the run reach them. A type whose functions are not
// defined does not build; one still `Asteapta` gets stand-ins that answer it is not available yet
// (OperatiiNedisponibile.cpp). Main thread.
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include <rapidjson/document.h>

#include "model/TipuriOperatii.hpp"
#include "modelare/motor/Operatie.hpp"

namespace modelare {

// A built-in or settings type: the preparation checks the entry and fills its Operatie, changing nothing; the
// run changes the model. "" on success, else the Romanian error text.
#define KERVO_DECLARA_Propriu(S)                                                \
    std::string Pregateste##S(const rapidjson::Value& intrare, Operatie& operatie); \
    std::string Executa##S(Operatie& operatie);
#define KERVO_DECLARA_Setare(S) KERVO_DECLARA_Propriu(S)
// A table operation: the describe checks and writes its sentence and story, changing nothing; the run changes
// the model and lists what it made. Both read the operation's own JSON.
#define KERVO_DECLARA_Tabel(S)                                                           \
    std::string Descrie##S(const rapidjson::Value& operatie, Schimbare& schimbare); \
    std::string Executa##S(const rapidjson::Value& operatie, Schimbare& schimbare);
#define KERVO_DECLARA_TIPUL(S, nume, fel, element, plan, undo, stare, indiciu, eticheta) KERVO_DECLARA_##fel(S)
KERVO_TIPURI_OPERATII(KERVO_DECLARA_TIPUL)
#undef KERVO_DECLARA_TIPUL
#undef KERVO_DECLARA_Tabel
#undef KERVO_DECLARA_Setare
#undef KERVO_DECLARA_Propriu

enum class FelTip { Propriu, Tabel, Setare };

struct FelOperatie;

// How the engine reaches one type: a table operation through the table's dispatchers (TabelOperatii.hpp),
// which keep its JSON for the run, the settings type through the settings sections.
struct TipOperatie {
    std::string_view nume;
    FelTip fel;
    std::string (*Pregateste)(const rapidjson::Value& intrare, Operatie& operatie);
    std::string (*Executa)(Operatie& operatie);
    const FelOperatie* tabel;  // a table operation's row of the operation table; null for the others
};

#define KERVO_NUMARA_TIPUL(S, nume, fel, element, plan, undo, stare, indiciu, eticheta) +1
inline constexpr std::size_t kNumarTipuri = 0 KERVO_TIPURI_OPERATII(KERVO_NUMARA_TIPUL);
#undef KERVO_NUMARA_TIPUL

// Every type, in the list's order.
extern const std::array<TipOperatie, kNumarTipuri> TipuriDeOperatii;

// The type named exactly `nume`; null when none.
const TipOperatie* CautaTipul(std::string_view nume);

#define KERVO_NOU_Nou(nume) nume,
#define KERVO_NOU_Fara(nume)
#define KERVO_TIPUL_NOU(S, nume, fel, element, plan, undo, stare, indiciu, eticheta) KERVO_NOU_##element(nume)
// The types that make new elements, so take `strat` and `renovare`, in the list's order.
inline constexpr auto TipuriElementNou = std::to_array<std::string_view>({KERVO_TIPURI_OPERATII(KERVO_TIPUL_NOU)});
#undef KERVO_TIPUL_NOU
#undef KERVO_NOU_Fara
#undef KERVO_NOU_Nou

}  // namespace modelare
