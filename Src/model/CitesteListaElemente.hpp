#pragma once
// The elements a modelling operation acts on, in two steps: what it names, read with its other members (whether it
// asks for the current selection, and the GUID texts of `guiduri`), then the elements looked up in the project:
// the selection's first, then those of `guiduri`, each once, in the order first met.
#include <cstddef>
#include <string>
#include <unordered_set>
#include <vector>

#include <rapidjson/document.h>

#include "Api/Elemente.hpp"

namespace modelare {

// The most elements one operation acts on, counted once read (an element listed twice is one).
inline constexpr std::size_t kCelMultElemente = 500;
// The entries `guiduri` may list, counted before any is read: each element given twice at most, so that a list
// far too long is refused at once, not after the host was asked for each entry.
inline constexpr std::size_t kCelMultIntrariElemente = 2 * kCelMultElemente;

// One entry of `guiduri`: its text, and the GUID the host parses from it (the null GUID, which no element has, for
// an unreadable text).
struct GuidNumit {
    std::string text;
    API_Guid guid;
};

// The elements an operation names, none looked up: whether it asks for the selection, and each entry of `guiduri`
// read before the first one refused. That refusal is kept, told once the entries before it are looked up.
struct ElementeNumite {
    std::size_t maxim = kCelMultElemente;  // the most elements, the selection's counted
    bool selectia = false;
    std::vector<GuidNumit> guiduri;
    std::string refuz;
};

// Reads `selectia` and `guiduri`, the entries counted against `maxim_intrari` before any is read ("cel mult
// <maxim> de elemente o dată" when more); an entry that is no text is refused.
ElementeNumite CitesteElementeleNumite(const rapidjson::Value& obiect, std::size_t maxim = kCelMultElemente,
                                       std::size_t maxim_intrari = kCelMultIntrariElemente);

// Appends the headers to `elemente`: the selected elements the host gives, then each entry's. "" when it holds 1 to
// `maxim` elements (those the caller put in count too), else the first refusal: an entry the host does not give
// (with the entry's text), the list's own, none at all, too many.
std::string GasesteElementele(const ElementeNumite& numite, std::vector<API_Elem_Head>& elemente);

// The GUIDs as named, none looked up: the current selection's each once, then each entry's, one given twice kept
// twice. "" when they are at most `maxim`, else the list's own refusal or "cel mult <maxim> de elemente o dată".
// None is no refusal: the caller says what it needs.
std::string GuiduriNumite(const ElementeNumite& numite, std::vector<API_Guid>& guiduri);

// One element by GUID, unless `vazute` (GUID texts in the host's form) already holds it: its header is appended.
// False when the host does not give the element; true when it was added or was there already.
bool AdaugaElementulDupaGuid(const API_Guid& guid, std::unordered_set<std::string>& vazute,
                             std::vector<API_Elem_Head>& elemente);

}  // namespace modelare
