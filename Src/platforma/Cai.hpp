#pragma once
// Path texts with the Windows rules, on both systems: '/' and '\' both separate, and '\' is the only
// separator these functions add. Pure text work: nothing here touches the file system.
#include <string>
#include <string_view>

#include "text/Text.hpp"

namespace platforma {

TextLat UnesteCai(std::u16string_view prima, std::u16string_view a_doua);
std::string UnesteCaiUtf8(std::string_view prima, std::string_view a_doua);
TextLat AflaDosarulParinte(std::u16string_view cale);
TextLat AflaNumeleFisierului(std::u16string_view cale);
// Text after the last '.' of the whole path (the search does not stop at separators), lower-cased.
TextLat AflaExtensia(std::u16string_view cale);
TextLat TaieSeparatoriiFinali(std::u16string_view cale);
// The path without its "." steps, each ".." taking away the step before it (none above the root, a drive
// "C:" with it), and a run of separators as one. By text alone: a ".." after a link goes back to the
// link's own folder.
TextLat FaraPasiRelativi(std::u16string_view cale);

// A full path of this system's own disks: on Windows a drive, a colon and a separator ("C:\..."), elsewhere a
// single '/' first. Neither a relative path nor a share or device-namespace path ("\\server\share", "\\?\",
// "\\.\", "//host") counts.
bool EsteCaleAbsolutaLocala(std::u16string_view cale);

// A name Windows keeps for a device, whatever extension follows it and in any letter case ("nul.tpl", "COM1",
// "con .txt"): a file of that name cannot be made there.
bool EsteNumeDeDispozitiv(std::u16string_view nume);

// A path as the user reads it on this system (UTF-8, the system's own separators), for messages.
std::string CaleDeAfisat(const TextLat& cale);

// A path as the key of the file it names on this system, every '/' made '\\': lower-cased where names ignore
// letter case (Windows), as it is where they do not, so "A.pln" and "a.pln" stay two files there.
TextLat CheiaCaii(const TextLat& cale);

inline bool EsteSeparator(char16_t c) { return c == u'/' || c == u'\\'; }

}  // namespace platforma
