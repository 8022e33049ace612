#pragma once
// Text forms that meet in the add-on: UTF-8 (the service protocol and every JSON text) and UTF-16 (the form
// the Windows file, environment and network functions take). Plain code without a system call, shared by the
// add-on and the stand-in host, so both sides convert alike on every system; the add-on's lower-casing is its
// own, since the host folds the case of names by its own rule. Nothing throws.
#include <cstddef>
#include <string>
#include <string_view>

namespace platforma {

// A UTF-16 text: paths and every other "wide" text of the platform layer, on both systems.
using TextLat = std::u16string;

// UTF-16 to UTF-8; an unpaired surrogate becomes U+FFFD.
std::string Utf8DinUtf16(std::u16string_view text);

// UTF-8 to UTF-16; every invalid byte sequence (a maximal invalid subpart) becomes one U+FFFD.
TextLat Utf16DinUtf8(std::string_view text);

// True when the whole text is well-formed UTF-8: no overlong form, surrogate or code point above U+10FFFF.
bool EsteUtf8Valid(std::string_view text);

// Lower-cases every letter of the text, not only A to Z (Ș becomes ș). Code units are mapped one at a time,
// so characters outside the Basic Multilingual Plane are left as they are.
TextLat TransformaInLitereMici(TextLat text);

// Equal ignoring letter case, with the same lower-casing as above.
bool ComparaFaraMajuscule(std::u16string_view a, std::u16string_view b);

// The longest prefix of at most `max_octeti` bytes that does not end inside a UTF-8 sequence.
std::string TaieUtf8(std::string_view text, std::size_t max_octeti);

// The longest prefix of at most `max_unitati` code units that does not end between a surrogate pair's halves.
TextLat TaieUtf16(std::u16string_view text, std::size_t max_unitati);

}  // namespace platforma
