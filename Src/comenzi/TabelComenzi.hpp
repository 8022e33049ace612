#pragma once
// The table of the commands the dispatcher knows: each name with its handler. A handler takes the parameters
// (a JSON text; one that needs none ignores them) and returns the reply as one JSON text.
#include <span>
#include <string>
#include <string_view>

namespace comenzi {

using FunctieComanda = std::string (*)(const std::string& parametri);

struct IntrareComanda {
    std::string_view nume;  // matched byte for byte
    FunctieComanda functie;
};

// The add-on's commands. An entry without its handler answers as a name that is not there.
std::span<const IntrareComanda> TabelulComenzilor();

}  // namespace comenzi
