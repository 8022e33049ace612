#pragma once
// Parsing JSON that comes from outside the add-on (service commands, page calls, transfer files): without
// recursion, and with limits on size and nesting, so that no input can exhaust the stack or the memory.
// Every number is the one its digits name (an integer stays whole, any other is the nearest double, ±infinity
// beyond the range of a double), and by default every text is valid UTF-8, so a text read here can be
// written into a reply or the log as it is.
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include <rapidjson/document.h>

namespace comenzi {

inline constexpr std::size_t kMarimeMaximaJson = 64u * 1024u * 1024u;
inline constexpr unsigned kAdancimeMaximaJson = 256;

enum class TexteJson {
    Utf8,         // every string and key, its escapes decoded, must be valid UTF-8
    OriceOcteti,  // strings may hold any bytes: only to see what can be answered to a faulty text
};

// True when `text` is one well-formed JSON value within the limits (at most `marime_maxima` bytes, nested at most
// kAdancimeMaximaJson deep), its texts as `texte` asks; the document then holds it.
bool ParseazaJson(std::string_view text, rapidjson::Document& document, TexteJson texte = TexteJson::Utf8,
                  std::size_t marime_maxima = kMarimeMaximaJson);

// Where the array of a top-level member that ParseazaJsonFaraLista kept out of the document lies in the text: from
// its "[" to just past its "]". Empty (0, 0) when there is no such member, or it is not an array.
struct ListaLasata {
    std::size_t inceput = 0;
    std::size_t sfarsit = 0;
};

// As ParseazaJson, with the entries of the top-level object's array member `membru` checked as every value is but
// left out of the document, where the member stays as an empty array; `lista` tells where the first such member
// lies in `text`. A text of a million entries is then held once, as text, and its entries parsed one at a time
// (ParcurgeLista). A text whose numbers the parser cannot take as written comes back with them written as their
// values; `lista` refers to `text` as it comes back.
bool ParseazaJsonFaraLista(std::string& text, rapidjson::Document& document, std::string_view membru,
                           ListaLasata& lista, TexteJson texte, std::size_t marime_maxima);

// Each entry of the list ParseazaJsonFaraLista left out of `text`, in order, parsed on its own into a document that
// lives while `f` runs; `f` returns false to stop. False when an entry does not parse (a text other than the one
// that was checked).
bool ParcurgeLista(std::string_view text, ListaLasata lista, TexteJson texte,
                   const std::function<bool(const rapidjson::Value&)>& f);

}  // namespace comenzi
