#pragma once
// The element marks that show the assistant's findings: one store of GUID key -> colour and reason, shown
// through the host's element highlighting. The marks never change the elements. Main thread.
#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace citire {

struct CuloareMarcaj {
    std::string_view cheie;
    std::string_view eticheta;  // as the menu's summary shows it
    double rosu, verde, albastru;
};

// The row's place is the colour index the marks keep and the order of the summary.
inline constexpr std::array<CuloareMarcaj, 5> CuloriMarcaje{{
    {"rosu", "ROȘU", 1.0, 0.12, 0.1},
    {"galben", "GALBEN", 1.0, 0.8, 0.0},
    {"verde", "VERDE", 0.1, 0.7, 0.2},
    {"verde_fosforescent", "VERDE FOSFORESCENT", 0.22, 1.0, 0.08},
    {"galben_fosforescent", "GALBEN FOSFORESCENT", 0.95, 1.0, 0.0},
}};

struct Marcaj {
    std::int32_t culoare = 1;
    std::string motiv;  // at most kMaximMotiv bytes
};

// Mark key -> mark, in byte order of the keys.
using HartaMarcaje = std::map<std::string, Marcaj>;

// The writers stop adding at this many marks; the commands take at most this many elements.
inline constexpr std::size_t kMaximMarcaje = 2000;
inline constexpr std::size_t kMaximMotiv = 300;

// The add-on's one store, empty at load.
HartaMarcaje& DepozitMarcaje();

// The row whose key equals the text; 1 (galben) for any other text.
std::int32_t IndiceCuloare(std::string_view cheie);
// The GUID text with a to f in capitals, everything else as given.
std::string CheieMarcaj(std::string guid);
// The reason as stored: valid UTF-8 (U+FFFD for what is not), cut to kMaximMotiv bytes, never inside a
// character.
std::string MotivMarcaj(std::string_view motiv);

// Adds or overwrites one mark per text while the store holds fewer than kMaximMarcaje, then repaints.
void AdaugaMarcaje(const std::vector<std::string>& guiduri, std::string_view culoare, std::string_view motiv);
// Removes the marks of the texts; repaints when one was removed.
void ScoateMarcaje(const std::vector<std::string>& guiduri);
// Makes the host's highlighting show exactly the store.
void ReafiseazaMarcajele();
// Forgets the marks without touching the host's highlighting (the project changed).
void UitaMarcajele();
// The menu's summary, one line per mark by colour, at most 25 and a tail; `numar` gets the count.
std::string RezumaMarcajele(std::int32_t& numar);

}  // namespace citire
