#pragma once
// The texts of a cadastral drawing made comparable with what the assistant asks for: tokens and their hash,
// Romanian and Latin-1 letters folded to ASCII, names and localities in one normal form, a requested number
// without its prefixes, and the word tests that tell a layer's kind. Pure functions over UTF-8 bytes.
#include <cstdint>
#include <string>
#include <string_view>

namespace surse {

// TAB, LF, CR, space, "(", ")", ",", ":", ";": the bytes between tokens. "/", "." and "-" belong to tokens.
bool EsteSeparator(unsigned char octet);

// FNV-1a over the token's bytes with a-z made upper case, from its own start value.
std::uint64_t HashulJetonului(std::string_view jeton);

// Accented letters folded to their base letter; any other character beyond ASCII becomes one space.
std::string PliazaLiterele(std::string_view text);

// Folded, upper case, every run of other characters one space, none at the ends: "Cluj-Napoca" -> "CLUJ NAPOCA".
std::string NormalizeazaNumele(std::string_view text);

// A normalized name without its leading locality words: "Municipiul Cluj-Napoca" -> "CLUJ NAPOCA".
std::string NormalizeazaUat(std::string_view text);

// The text without separators at its start and at its end.
std::string_view TaieSeparatorii(std::string_view text);

// A word (at the start of the text or after a space) begins with `cuvant`; or is exactly `cuvant`.
bool AreCuvantCuPrefixul(std::string_view text, std::string_view cuvant);
bool AreCuvantul(std::string_view text, std::string_view cuvant);

// A requested cadastral / topographic number: the number looked up (upper case, maybe empty) and what followed
// it unused (lower case).
struct NumarCurat {
    std::string numar;
    std::string rest;
};
NumarCurat CurataNumarul(std::string_view cerut);

// Equal length and equal bytes, the text's a-z taken as upper case.
bool EgalCuNumarul(std::string_view text, std::string_view numar);

}  // namespace surse
