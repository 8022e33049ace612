#pragma once
// The loaded library parts as the assistant names and searches them: the walk over every part, the index of
// parts by main id that the walk leaves behind (it gives each part its chain of ancestors, the host's subtype
// hierarchy), the type key of a part, its folder text and the normalisation of text for searching. Shared by
// the command "biblioteca" and the lookup of a part to place. Main thread.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "Api/Legaturi.hpp"

namespace citire {

// A zero-terminated field of the host's record of a part read to its first zero, never past its end.
template <typename Caracter, std::size_t N>
std::basic_string_view<Caracter> TextulCampului(const Caracter (&camp)[N]) {
    return {camp, static_cast<std::size_t>(std::find(camp, camp + N, Caracter{}) - camp)};
}

// One listed library part. Texts in UTF-8.
struct ObiectBiblioteca {
    std::string nume;
    std::string id;         // the own unique id exactly as the host gives it
    std::string tip;        // "obiect", "lampa", "usa", "fereastra" or "luminator"
    std::string subtip;     // the nearest ancestor's name, "" when none is in the index
    std::string subtipuri;  // every ancestor found, nearest first, joined by " < "
    std::string dosar;      // the folder text, "" for a part kept in the project
    std::string nume_normalizat;
    std::string subtipuri_normalizate;
    std::string dosar_normalizat;
    std::int32_t index_biblioteca = 0;  // in the host's list, from 1
    std::int32_t scor = 0;              // set by the search
};

// An index entry: the part's name and its parent's main id.
struct IntrareIndex {
    std::string nume;
    std::string parinte;
};
// By main id, compared as bytes.
using IndexBiblioteca = std::map<std::string, IntrareIndex, std::less<>>;

// The index of every loaded part (listed or not) from the last complete walk, and the number of parts the host
// reported for it: -1 until the first walk, so that the first lookup always walks. Neither is emptied when
// another project opens.
const IndexBiblioteca& IndexulBibliotecii();
std::int32_t NumarIndexat();

// Walks every loaded part (one host call each) and lists the placeable ones of `filtru` ("toate", a type key,
// or "": every kind) in the host's order; the new index replaces the old one once the walk is complete. Throws
// comenzi::Eroare when the host does not give the number of parts, leaving the index as it was.
std::vector<ObiectBiblioteca> ListeazaObiecteleBibliotecii(std::string_view filtru);

// The type key of a host library type: 2 "fereastra", 3 "usa", 4 "obiect", 5 "lampa", 13 "luminator"; else "".
std::string TipulDinBiblioteca(std::int32_t tip);
// The final key: an object (library type 4) takes its kind from its ancestors' names; "" is never listed.
std::string NumesteTipulObiectului(std::int32_t tip, const std::vector<std::string>& lant);
// The names of the ancestors of the part whose parent's main id is `start`, nearest first, at most 10.
std::vector<std::string> LantulSubtipurilor(const IndexBiblioteca& index, const std::string& start);
// The unique id up to and including its first '}' (the whole id when it has none).
std::string IdulPrincipal(std::string_view id);
// The last three folders above the part's file, joined by " / "; "" without a location, or when the host gives
// no path for it.
std::string DosarulObiectului(const IO::Location* locatie);
// ASCII letters in lower case and the Romanian letters with diacritics as their plain ASCII letters; every
// other byte as it is.
std::string NormalizeazaPentruCautare(std::string_view text);

}  // namespace citire
