#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace legatura {

// Announces a short text to the user through every channel at once: the log, and each window that showed
// itself through PrimesteAnunturile (the badge's notice, the palette's page). The text reads
// "Kervo, HH:MM: " + text. Main thread.
void AnuntaUtilizatorul(const std::string& text);

// A text from outside (the service's) as it may stand in an announcement: control characters and the marks
// that turn the writing's direction (U+200E, U+200F, U+202A to U+202E, U+2066 to U+2069) left out, so that none
// breaks the notice's line or turns the rest of it around; then cut on a whole character to kMaximTextInAnunt
// bytes, followed by "…".
inline constexpr std::size_t kMaximTextInAnunt = 120;
std::string TextDinAfaraInAnunt(std::string_view text);

// A window that shows announcements. The windows live above this layer, so the entry points register them
// at start-up; the channels are called in the order they were registered.
using CanalAnunt = void (*)(const std::string& anunt);

// Main thread, at start-up; registering the same channel twice keeps one.
void PrimesteAnunturile(CanalAnunt canal);

}  // namespace legatura
