// The journal's texts of the point and line input: the prompt the user saw, and a line's first point.
#include <cstdio>
#include <cstring>

#include "Simulata/TextArgumente.hpp"

namespace simulata {

namespace {

std::string Prompt(const char (&prompt)[256]) {
    const void* sfarsit = std::memchr(prompt, '\0', sizeof prompt);
    if (sfarsit == nullptr) return "prompt neterminat";
    return "\"" + std::string(prompt, static_cast<const char*>(sfarsit)) + "\"";
}

}  // namespace

std::string TextArgument(API_GetPointType* punct) {
    return punct == nullptr ? "null" : "{" + Prompt(punct->prompt) + "}";
}

std::string TextArgument(API_GetLineType* linie) {
    if (linie == nullptr) return "null";
    char inceput[80];
    std::snprintf(inceput, sizeof inceput, "(%.3f; %.3f)", linie->startCoord.x, linie->startCoord.y);
    return "{" + Prompt(linie->prompt) + ", de la " + inceput + "}";
}

}  // namespace simulata
