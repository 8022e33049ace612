// kervo-genereaza-proiect [--desen] N FISIER: writes a project of N elements in the stand-in host's format, for
// measuring the commands on large models: apartments (ProiectMare.hpp), or with --desen a floor-plan drawing of 2D
// elements (Desen2D.hpp).
#include <cstdio>
#include <cstdlib>
#include <string>

#include "Generator/Desen2D.hpp"
#include "Generator/ProiectMare.hpp"
#include "Simulata/FormatProiect/FormatProiect.hpp"
#include "text/Text.hpp"

int main(int argc, char** argv) {
    const bool desen = argc == 4 && std::string(argv[1]) == "--desen";
    if (argc != 3 && !desen) {
        std::fprintf(stderr, "folosire: kervo-genereaza-proiect [--desen] NUMAR_ELEMENTE FISIER.pln\n");
        return 2;
    }
    if (desen) ++argv;
    char* capat = nullptr;
    const long numar = std::strtol(argv[1], &capat, 10);
    if (capat == argv[1] || *capat != '\0' || numar < 1 || numar > 10000000) {
        std::fprintf(stderr, "numarul de elemente trebuie sa fie intre 1 si 10000000\n");
        return 2;
    }
    const int n = static_cast<int>(numar);
    std::string eroare;
    if (!simulata::SalveazaProiectul(platforma::Utf16DinUtf8(argv[2]),
                                     desen ? generator::Desen2D(n) : generator::ProiectMare(n), eroare)) {
        std::fprintf(stderr, "%s\n", eroare.c_str());
        return 1;
    }
    return 0;
}
