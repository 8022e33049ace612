#pragma once
// The operations the change command reaches by name besides its built-in types: building elements and
// documentation, the `Tabel` rows of the list of change types. Each pairs a describe function (validates,
// writes the sentence and the story, changes nothing) with a run function (changes the model, lists what it
// made). Main thread.
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include <rapidjson/document.h>

#include "modelare/motor/Operatie.hpp"
#include "modelare/motor/TipOperatie.hpp"

namespace modelare {

// Both take the operation's JSON object and its Schimbare; "" on success, else the Romanian error text.
using FunctieOperatie = std::string (*)(const rapidjson::Value& operatie, Schimbare& schimbare);

struct FelOperatie {
    std::string_view nume;  // the operation's `tip`
    FunctieOperatie Descrie;
    FunctieOperatie Executa;
};

#define KERVO_IN_TABEL_Propriu
#define KERVO_IN_TABEL_Setare
#define KERVO_IN_TABEL_Tabel +1
#define KERVO_NUMARA_DIN_TABEL(S, nume, fel, element, plan, undo, stare, indiciu, eticheta) KERVO_IN_TABEL_##fel
inline constexpr std::size_t kNumarOperatiiDinTabel = 0 KERVO_TIPURI_OPERATII(KERVO_NUMARA_DIN_TABEL);
#undef KERVO_NUMARA_DIN_TABEL
#undef KERVO_IN_TABEL_Tabel
#undef KERVO_IN_TABEL_Setare
#undef KERVO_IN_TABEL_Propriu

// The operations in the list's order.
const std::array<FelOperatie, kNumarOperatiiDinTabel>& TabelOperatii();

// The entry named exactly `nume`, null when none.
const FelOperatie* CautaFelOperatie(std::string_view nume);

// The engine's two functions for every table operation: the preparation keeps the entry's JSON and describes
// it; the run reads that JSON again and runs the operation, its first new element as the operation's `guid`.
// Both reach the operation through the row preparation kept (Operatie::rand), never by its name again;
// "operație necunoscută" for an entry without one.
std::string PregatesteDinTabel(const rapidjson::Value& intrare, Operatie& operatie);
std::string ExecutaDinTabel(Operatie& operatie);

}  // namespace modelare
