/*
 * Reads the command line into Optiuni from left to right, stopping at the first problem with a
 * Romanian message in eroare. Options that were read before the problem stay filled in.
 */
#include "Argumente.hpp"

#include <string_view>

namespace program {

bool CitesteArgumentele(int argc, const char* const* argv, Optiuni& optiuni, std::string& eroare) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        // A request for help ends the reading with success, so it needs no --addon and later
        // arguments are not looked at.
        if (argument == "--ajutor" || argument == "-h" || argument == "--help") {
            optiuni.ajutor = true;
            return true;
        }
        // Each option maps to the field it fills, so a repeated option keeps its last value.
        std::string* valoare = argument == "--addon"      ? &optiuni.addon
                               : argument == "--proiect"  ? &optiuni.proiect
                               : argument == "--scenariu" ? &optiuni.scenariu
                               : argument == "--pagina"   ? &optiuni.pagina
                                                          : nullptr;
        if (valoare == nullptr) {
            eroare = "optiune necunoscuta: " + std::string(argument);
            return false;
        }
        if (i + 1 >= argc) {
            eroare = "lipseste valoarea lui " + std::string(argument);
            return false;
        }
        *valoare = argv[++i];
    }
    if (optiuni.addon.empty()) {
        eroare = "lipseste --addon <KERVO.apx>";
        return false;
    }
    return true;
}

}  // namespace program
