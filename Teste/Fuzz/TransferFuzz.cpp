// A collaborator's transfer file built into the sample house in the stand-in host, with the user saying yes: the
// input is the file's bytes, put in the fuzz home's Downloads folder, where the section looks for files received.
// The change command reads it, describes it, builds it inside its undo step, answers a JSON object or fails with
// comenzi::Eroare, releases every host block and calls the host only from the main thread; and the user's Undo of
// every step it made brings the model back to the house as it was opened.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "CasaInGazda.hpp"
#include "Verifica.hpp"

namespace {

fuzz::CasaInGazda* casa = nullptr;
std::filesystem::path fisierul;  // Downloads/primit.kervo in the fuzz home

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    casa = fuzz::PornesteInGazda<fuzz::CasaInGazda>(argc, argv);
    // Downloads as the add-on finds it on this system: the home's own, no user-dirs file naming another.
    const std::filesystem::path descarcari = std::filesystem::path(std::getenv("HOME")) / "Downloads";
    std::filesystem::create_directories(descarcari);
    fisierul = descarcari / "primit.kervo";
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* date, std::size_t marime) {
    {
        std::ofstream iesire(fisierul, std::ios::binary | std::ios::trunc);
        iesire.write(reinterpret_cast<const char*>(date), static_cast<std::streamsize>(marime));
        VERIFICA(iesire.good());
    }
    casa->ModificaAcceptatSiAnulat(
        {R"({"operatii":[{"tip":"setare","sectiune":"transfer","actiune":"importa","nume":"primit"}]})"});
    return 0;
}
