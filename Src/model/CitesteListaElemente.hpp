#pragma once
// The elements a modelling operation acts on: the current selection when `selectia` is true, then the
// elements of `guiduri` (GUID texts), each once, in the order first met.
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

// Appends the headers to `elemente` and answers "" when it holds 1 to 500 elements (those the caller put in
// count too), else the Romanian refusal; an element of `guiduri` that the host does not give refuses the whole
// list with the entry's text.
std::string CitesteListaElemente(const rapidjson::Value& obiect, std::vector<API_Elem_Head>& elemente);

// The GUIDs an operation names as it gives them, none looked up: the current selection's when `selectia` is true,
// each once, then each text of `guiduri` as the host parses it (an unreadable text the null GUID), one given twice
// kept twice. "" when they are at most `maxim` (the selection's included), the entries of `guiduri` counted
// before any is read; else "cel mult <maxim> de elemente o dată", or the refusal of an entry that is no text.
// None is no refusal: the caller says what it needs.
std::string CitesteGuidurile(const rapidjson::Value& obiect, std::size_t maxim, std::vector<API_Guid>& guiduri);

// One element by GUID, unless `vazute` (GUID texts in the host's form) already holds it: its header is appended.
// False when the host does not give the element; true when it was added or was there already.
bool AdaugaElementulDupaGuid(const API_Guid& guid, std::unordered_set<std::string>& vazute,
                             std::vector<API_Elem_Head>& elemente);

}  // namespace modelare
