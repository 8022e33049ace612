#pragma once
// The stand-in host's own file work, apart from the add-on's: project files are read and written here with
// the standard library, so that a fault in the add-on's file functions cannot hide on both sides of a test.
// Paths arrive as the host's path texts (UTF-16, '/' and '\' both separate, as on Windows) and become this
// system's paths only here. Nothing throws: failure is false, 0 or an empty text.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "text/Text.hpp"

namespace simulata {

// A host path text as a path of this system: on Windows the same UTF-16 units, elsewhere UTF-8 with every
// '\' turned into '/'.
std::filesystem::path CaleNativa(std::u16string_view cale);

// The whole file; false, with `octeti` empty, when it cannot be read to its end.
bool CitesteFisierul(const std::filesystem::path& cale, std::string& octeti);

// Writes a temporary file beside `cale` and renames it over it: a failed write leaves the old file whole and
// no temporary file behind.
bool ScrieFisierul(const std::filesystem::path& cale, std::string_view octeti);

bool EsteFisier(const std::filesystem::path& cale);
// 0 for a file that is not there.
std::uintmax_t MarimeaFisierului(const std::filesystem::path& cale);

// The absolute form of a host path text: the current folder applied, "." and ".." resolved as text, as the
// host gives a project's location; "" when that is longer than 1,022 characters.
platforma::TextLat CaleaCompleta(const platforma::TextLat& cale);

// The text after the last separator ('/' or '\'), the whole text when there is none.
platforma::TextLat NumeleFisierului(std::u16string_view cale);

}  // namespace simulata
