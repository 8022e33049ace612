// The free functions of the files, each a call on the file system in use.
#include "platforma/Fisiere.hpp"

#include "platforma/SistemDeFisiere.hpp"

namespace platforma {

// The file system is looked up on each call, so a replacement takes effect from the next one;
// callers should not expect a path to mean the same file across a swap.
bool CitesteFisier(const TextLat& cale, std::string& octeti) {
    return SistemulDeFisiereCurent().CitesteFisier(cale, octeti);
}

FisierObisnuit CitesteFisierObisnuit(const TextLat& cale, std::uint64_t maxim, std::string& octeti) {
    return SistemulDeFisiereCurent().CitesteFisierObisnuit(cale, maxim, octeti);
}

// The verdict describes the path at the moment of the call and holds nothing open, so the file can
// still change before it is read.
FisierObisnuit VerificaFisierObisnuit(const TextLat& cale, std::uint64_t maxim) {
    return SistemulDeFisiereCurent().VerificaFisierObisnuit(cale, maxim);
}

bool ScrieFisier(const TextLat& cale, std::string_view octeti) {
    return SistemulDeFisiereCurent().ScrieFisier(cale, octeti);
}

bool StergeFisier(const TextLat& cale) { return SistemulDeFisiereCurent().StergeFisier(cale); }

bool MutaFisier(const TextLat& sursa, const TextLat& tinta, bool inlocuieste) {
    return SistemulDeFisiereCurent().MutaFisier(sursa, tinta, inlocuieste);
}

// True does not prove that a folder is there, since a file of that name also counts; EsteDosar
// tells the two apart.
bool CreeazaDosar(const TextLat& cale) { return SistemulDeFisiereCurent().CreeazaDosar(cale); }

bool Exista(const TextLat& cale) { return SistemulDeFisiereCurent().Exista(cale); }

bool EsteDosar(const TextLat& cale) { return SistemulDeFisiereCurent().EsteDosar(cale); }

bool EsteFisier(const TextLat& cale) { return SistemulDeFisiereCurent().EsteFisier(cale); }

// 0 stands for an empty file as well as for a failure.
std::uint64_t AflaMarimeaFisierului(const TextLat& cale) {
    return SistemulDeFisiereCurent().AflaMarimeaFisierului(cale);
}

std::FILE* DeschideJurnalul(const TextLat& cale) { return SistemulDeFisiereCurent().DeschideJurnalul(cale); }

}  // namespace platforma
