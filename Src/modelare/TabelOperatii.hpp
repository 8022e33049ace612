#pragma once
// The operations the change command reaches by name besides its built-in types: building elements and
// documentation. Each pairs a describe function (validates, writes the sentence and the story, changes
// nothing) with a run function (changes the model, lists what it made). Main thread.
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include <rapidjson/document.h>

#include "modelare/Operatie.hpp"

namespace modelare {

// Both take the operation's JSON object and its Schimbare; "" on success, else the Romanian error text.
using FunctieOperatie = std::string (*)(const rapidjson::Value& operatie, Schimbare& schimbare);

struct FelOperatie {
    std::string_view nume;  // the operation's `tip`
    FunctieOperatie Descrie;
    FunctieOperatie Executa;
};

inline constexpr std::size_t kNumarOperatiiDinTabel = 34;

// The 34 operations in their fixed order.
const std::array<FelOperatie, kNumarOperatiiDinTabel>& TabelOperatii();

// The built-in types that make new elements; with the table's operations, the types that take `strat` and
// `renovare`.
inline constexpr std::array<std::string_view, 11> TipuriElementNou = {
    "perete", "stalp", "grinda", "acoperis", "invelitoare", "scara", "placa", "incapere", "usa", "fereastra", "obiect"};

// The entry named exactly `nume`, null when none.
const FelOperatie* CautaFelOperatie(std::string_view nume);
bool EsteOperatieDinTabel(std::string_view tip);

// The two dispatchers: "operație necunoscută" for a `tip` that is not in the table.
std::string DescrieOperatieDinTabel(const rapidjson::Value& operatie, Schimbare& schimbare);
std::string ExecutaOperatieDinTabel(const rapidjson::Value& operatie, Schimbare& schimbare);

}  // namespace modelare
