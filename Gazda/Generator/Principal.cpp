// kervo-genereaza-proiect [--desen|--cadastru] N FISIER: writes a project of N elements in the stand-in host's
// format, for measuring the commands on large models: apartments (ProiectMare.hpp), with --desen a floor-plan
// drawing of 2D elements (Desen2D.hpp), with --cadastru a cadastral drawing of N parcels (DesenCadastral.hpp).
// kervo-genereaza-proiect --nor CASA.pln FISIER.pln: the house with a point cloud (NorCasa.hpp), its point file
// beside FISIER.pln.
// kervo-genereaza-proiect --suprapuse CADASTRU.pln N FISIER.pln: a cadastral drawing with N overlapping parcels of
// 5 km, N contours shrunk to a point and N/2 labels "998877" among them (ContururiSuprapuse.hpp).
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "Generator/ContururiSuprapuse.hpp"
#include "Generator/Desen2D.hpp"
#include "Generator/DesenCadastral.hpp"
#include "Generator/NorCasa.hpp"
#include "Generator/ProiectMare.hpp"
#include "Simulata/FormatProiect/FormatProiect.hpp"
#include "text/Text.hpp"

namespace {

int CasaCuNor(const char* casa, const char* fisier) {
    simulata::Model model;
    std::string eroare;
    if (!simulata::IncarcaProiectul(platforma::Utf16DinUtf8(casa), model, eroare) ||
        !simulata::SalveazaProiectul(platforma::Utf16DinUtf8(fisier), generator::CasaCuNor(std::move(model)), eroare)) {
        std::fprintf(stderr, "%s\n", eroare.c_str());
        return 1;
    }
    const std::filesystem::path puncte = std::filesystem::path(fisier).parent_path() / generator::kFisierulNorului;
    std::FILE* f = std::fopen(puncte.string().c_str(), "wb");
    const std::string text = generator::PuncteleNoruluiCasei();
    if (f == nullptr || std::fwrite(text.data(), 1, text.size(), f) != text.size() || std::fclose(f) != 0) {
        std::fprintf(stderr, "nu pot scrie %s\n", puncte.string().c_str());
        return 1;
    }
    return 0;
}

// The count of elements, or 0 (after saying why) when it is not one.
int NumarulDeElemente(const char* text) {
    char* capat = nullptr;
    const long numar = std::strtol(text, &capat, 10);
    if (capat == text || *capat != '\0' || numar < 1 || numar > 10000000) {
        std::fprintf(stderr, "numarul de elemente trebuie sa fie intre 1 si 10000000\n");
        return 0;
    }
    return static_cast<int>(numar);
}

int Suprapuse(const char* cadastru, const char* numar, const char* fisier) {
    const int n = NumarulDeElemente(numar);
    if (n == 0) return 2;
    simulata::Model model;
    std::string eroare;
    if (!simulata::IncarcaProiectul(platforma::Utf16DinUtf8(cadastru), model, eroare) ||
        !simulata::SalveazaProiectul(platforma::Utf16DinUtf8(fisier),
                                     generator::ContururiSuprapuse(std::move(model), n, n / 2), eroare)) {
        std::fprintf(stderr, "%s\n", eroare.c_str());
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 4 && std::string(argv[1]) == "--nor") return CasaCuNor(argv[2], argv[3]);
    if (argc == 5 && std::string(argv[1]) == "--suprapuse") return Suprapuse(argv[2], argv[3], argv[4]);
    const std::string mod = argc == 4 ? argv[1] : "";
    const bool desen = mod == "--desen", cadastru = mod == "--cadastru";
    if (argc != 3 && !desen && !cadastru) {
        std::fprintf(stderr, "folosire: kervo-genereaza-proiect [--desen|--cadastru] NUMAR_ELEMENTE FISIER.pln\n"
                             "         kervo-genereaza-proiect --nor CASA.pln FISIER.pln\n"
                             "         kervo-genereaza-proiect --suprapuse CADASTRU.pln NUMAR FISIER.pln\n");
        return 2;
    }
    if (desen || cadastru) ++argv;
    const int n = NumarulDeElemente(argv[1]);
    if (n == 0) return 2;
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
