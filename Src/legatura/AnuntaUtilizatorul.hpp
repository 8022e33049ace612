#pragma once
#include <string>

// Announces a short text to the user through every channel at once: the log, the badge's notice and the
// palette's page. The text reads "Kervo, HH:MM: " + text. Main thread.
void AnuntaUtilizatorul(const std::string& text);
