#pragma once
// The table of the commands the dispatcher knows: each name with its handler. A handler either reads the
// parameters (a JSON text) or is called without them; both return the reply as one JSON text.
#include <span>
#include <string>
#include <string_view>

namespace comenzi {

using ComandaCuParametri = std::string (*)(const std::string& parametri);
using ComandaFaraParametri = std::string (*)();

struct IntrareComanda {
    std::string_view nume;                          // matched byte for byte
    ComandaCuParametri cu_parametri;      // set for a handler that reads the parameters
    ComandaFaraParametri fara_parametri;  // set for one that ignores them
};

// The add-on's commands. An entry with neither handler set answers as a name that is not there.
std::span<const IntrareComanda> TabelulComenzilor();

}  // namespace comenzi
