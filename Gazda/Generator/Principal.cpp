// kervo-genereaza-proiect [--desen|--cadastru] N FISIER: writes a project of N elements in the stand-in host's
// format, for measuring the commands on large models: apartments (ProiectMare.hpp), with --desen a floor-plan
// drawing of 2D elements (Desen2D.hpp), with --cadastru a cadastral drawing of N parcels (DesenCadastral.hpp).
#include <cstdio>
#include <cstdlib>
#include <string>

#include "Generator/Desen2D.hpp"
#include "Generator/DesenCadastral.hpp"
#include "Generator/ProiectMare.hpp"
#include "Simulata/FormatProiect/FormatProiect.hpp"
#include "text/Text.hpp"

int main(int argc, char** argv) {
    const std::string mod = argc == 4 ? argv[1] : "";
    const bool desen = mod == "--desen", cadastru = mod == "--cadastru";
    if (argc != 3 && !desen && !cadastru) {
        std::fprintf(stderr, "folosire: kervo-genereaza-proiect [--desen|--cadastru] NUMAR_ELEMENTE FISIER.pln\n");
        return 2;
    }
    if (desen || cadastru) ++argv;
    char* capat = nullptr;
    const long numar = std::strtol(argv[1], &capat, 10);
    if (capat == argv[1] || *capat != '\0' || numar < 1 || numar > 10000000) {
        std::fprintf(stderr, "numarul de elemente trebuie sa fie intre 1 si 10000000\n");
        return 2;
    }
    const int n = static_cast<int>(numar);
    std::string eroare;
    if (!simulata::SalveazaProiectul(platforma::Utf16DinUtf8(argv[2]),
                                     desen      ? generator::Desen2D(n)
                                     : cadastru ? generator::DesenCadastral(n)
                                                : generator::ProiectMare(n),
                                     eroare)) {
        std::fprintf(stderr, "%s\n", eroare.c_str());
        return 1;
    }
    return 0;
}
