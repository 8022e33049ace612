#pragma once
// The program's command line.
#include <string>

namespace program {

struct Optiuni {
    std::string addon;
    std::string proiect;   // "" for a new project
    std::string scenariu;  // "" for the terminal
    std::string pagina;    // the assistant's page to serve at the address the palette loads; "" for none
    bool ajutor = false;
};

// False with `eroare` for an unknown option, a missing value or a missing --addon.
bool CitesteArgumentele(int argc, const char* const* argv, Optiuni& optiuni, std::string& eroare);

}  // namespace program
