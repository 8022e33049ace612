#pragma once
// The add-on's one log: "kervo-addon.log" in the KERVO folder under the user's local application data,
// rotated once to ".1" above 1 MiB. Any thread may write; a line is written whole or lost, never failing
// towards its caller.
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>

#include "text/Text.hpp"

namespace legatura {

// Serialises every writer of the log, across threads. Never held together with another lock.
extern std::mutex MutexulJurnalului;

// Path of the log file, creating its folder; "" when the local application data folder cannot be found.
platforma::TextLat AflaCaleaJurnalului();

// Writes one line: local time with milliseconds, the thread's id in brackets, the text, CR LF. A CR or LF
// inside the text becomes a blank, so no text can start a line of its own; any other control character
// (C0, DEL, C1) is written as \u00XX, so none reaches raw a terminal that shows the log.
void ScrieInJurnal(std::string_view text);

// A text that comes from outside the add-on (the service's commands and answers, the palette page's calls,
// environment values, names read from the project) as it may stand in a log line: cut at a character
// boundary to kMaximTextDinAfara bytes, so that no sender decides how large a line grows.
inline constexpr std::size_t kMaximTextDinAfara = 512;
std::string TextDinAfara(std::string_view text);

// Above this size the log moves to its ".1" copy before the next line.
inline constexpr std::uint64_t kMarimeMaximaJurnal = 1048576;

// Steps of one log line once the path is known: rotation, then appending the line. The caller holds
// MutexulJurnalului.
void ScrieRandulInJurnal(const platforma::TextLat& cale, std::string_view text);

}  // namespace legatura
