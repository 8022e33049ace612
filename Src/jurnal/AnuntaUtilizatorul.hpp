#pragma once
#include <string>

namespace legatura {

// Announces a short text to the user through every channel at once: the log, and each window that showed
// itself through PrimesteAnunturile (the badge's notice, the palette's page). The text reads
// "Kervo, HH:MM: " + text. Main thread.
void AnuntaUtilizatorul(const std::string& text);

// A window that shows announcements. The windows live above this layer, so the entry points register them
// at start-up; the channels are called in the order they were registered.
using CanalAnunt = void (*)(const std::string& anunt);

// Main thread, at start-up; registering the same channel twice keeps one.
void PrimesteAnunturile(CanalAnunt canal);

}  // namespace legatura
