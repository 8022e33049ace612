// The change command on any requests, on the sample house in the stand-in host, with the user saying yes: each
// line of the input is the parameters of one "modifica", run in turn (a change may need what an earlier one made).
// Whatever they are, the command prepares and runs what it can, answers a JSON object or fails with
// comenzi::Eroare, releases every host block and calls the host only from the main thread; and the user's Undo of
// every step they made brings the model back to the house as it was opened. The attribute import's sources are
// read first, so that a request may name them.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "CasaInGazda.hpp"
#include "Verifica.hpp"

namespace {

fuzz::CasaInGazda* casa = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    casa = fuzz::PornesteInGazda<fuzz::CasaInGazda>(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* date, std::size_t marime) {
    const std::string_view intrare(reinterpret_cast<const char*>(date), marime);

    // The attribute import names its source by an id of the section's last read, as the service learns it.
    fuzz::RuleazaComanda("setari", R"({"sectiuni":["import_atribute"]})");
    casa->ModificaAcceptatSiAnulat(fuzz::Randurile(intrare));
    return 0;
}
