// The check that keeps the exports' upload-and-delete inside the add-on's own export folders, as a property: the
// input's first byte picks which links exist in a scratch tree (links out of the export folders, to a file outside,
// between the two folders, to themselves), the rest is a path, where "$1", "$2" and "$a" stand for the two export
// folders and a folder outside them. Any path the check accepts and the system can resolve resolves (its links
// followed, as the system will follow them when the upload reads and deletes it) inside the export folders as the
// system resolves them.
#include <cstddef>
#include <cstdint>
#include <string>

#include "ArboreDeExport.hpp"
#include "CasaInGazda.hpp"
#include "Verifica.hpp"
#include "legatura/Transferuri.hpp"
#include "text/Text.hpp"

namespace {

const fuzz::ArboreDeExport* arbore = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    static fuzz::MediuDeFuzz mediu;  // the home and temporary folder of its own
    arbore = new fuzz::ArboreDeExport();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* date, std::size_t marime) {
    if (marime == 0) return 0;
    arbore->Fa(date[0]);
    const std::string cale = arbore->Inlocuieste(std::string(reinterpret_cast<const char*>(date) + 1, marime - 1));
    if (cale.find('\0') != std::string::npos) return 0;
    if (!legatura::EsteInDosareleDeExport(platforma::Utf16DinUtf8(cale))) return 0;
    const std::string reala = fuzz::Reala(fuzz::Nativa(cale));
    if (reala.empty()) return 0;
    VERIFICA(arbore->InDosareleDeExport(reala));
    return 0;
}
