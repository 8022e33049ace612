// The change command on any requests, on the sample house in the stand-in host, with the user saying yes: each
// line of the input is the parameters of one "modifica", run in turn (a change may need what an earlier one made).
// Whatever they are, the command prepares and runs what it can, answers a JSON object or fails with
// comenzi::Eroare, releases every host block and calls the host only from the main thread; and the user's Undo of
// every step they made brings the model back to the house as it was opened. The attribute import's sources are
// read first, so that a request may name them. An input whose first line is "asemanatoare" runs on the house with
// layers and fills whose names look like the house's own (a trailing space, a decomposed letter), which a request
// naming them otherwise finds several of.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "CasaInGazda.hpp"
#include "Verifica.hpp"

namespace {

fuzz::CasaInGazda* casa = nullptr;

constexpr std::string_view kAsemanatoare = "asemanatoare";

// Adds an attribute of that type and name after the type's last.
void AdaugaAtribut(simulata::Model& model, simulata::TipAtribut tip, const char* nume) {
    int index = 0;
    for (const simulata::Atribut& a : model.atribute)
        if (a.tip == tip) index = std::max(index, a.index);
    simulata::Atribut nou;
    nou.tip = tip;
    nou.index = index + 1;
    nou.nume = GS::UniString::DinUtf8(nume);
    const auto dupa = std::find_if(model.atribute.begin(), model.atribute.end(), [&](const simulata::Atribut& a) {
        return std::pair(a.tip, a.index) > std::pair(nou.tip, nou.index);
    });
    model.atribute.insert(dupa, std::move(nou));
}

void CuNumeAsemanatoare(simulata::Model& model) {
    AdaugaAtribut(model, simulata::TipAtribut::Strat, "Mobilier ");
    AdaugaAtribut(model, simulata::TipAtribut::Strat, "Peret\u0326i - exterior");
    AdaugaAtribut(model, simulata::TipAtribut::Hasura, "Beton ");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    casa = fuzz::PornesteInGazda<fuzz::CasaInGazda>(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* date, std::size_t marime) {
    const std::string_view intrare(reinterpret_cast<const char*>(date), marime);
    std::vector<std::string> randuri = fuzz::Randurile(intrare);
    const bool asemanatoare = !randuri.empty() && randuri.front() == kAsemanatoare;
    if (asemanatoare) randuri.erase(randuri.begin());
    casa->FolosesteCasa(asemanatoare ? CuNumeAsemanatoare : std::function<void(simulata::Model&)>());

    // The attribute import names its source by an id of the section's last read, as the service learns it.
    fuzz::RuleazaComanda("setari", R"({"sectiuni":["import_atribute"]})");
    casa->ModificaAcceptatSiAnulat(randuri);
    return 0;
}
