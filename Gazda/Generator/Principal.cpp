// kervo-genereaza-proiect N FISIER: writes a project of N elements (see ProiectMare.hpp) in the stand-in
// host's format, for measuring the read commands on large models.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "Generator/ProiectMare.hpp"
#include "Simulata/FormatProiect/FormatProiect.hpp"
#include "text/Text.hpp"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "folosire: kervo-genereaza-proiect NUMAR_ELEMENTE FISIER.pln\n");
        return 2;
    }
    char* capat = nullptr;
    const long numar = std::strtol(argv[1], &capat, 10);
    if (capat == argv[1] || *capat != '\0' || numar < 1 || numar > 10000000) {
        std::fprintf(stderr, "numarul de elemente trebuie sa fie intre 1 si 10000000\n");
        return 2;
    }
    std::string eroare;
    if (!simulata::SalveazaProiectul(platforma::Utf16DinUtf8(argv[2]), generator::ProiectMare(static_cast<int>(numar)),
                                     eroare)) {
        std::fprintf(stderr, "%s\n", eroare.c_str());
        return 1;
    }
    return 0;
}
