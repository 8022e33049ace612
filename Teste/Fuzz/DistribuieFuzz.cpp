// Any command through the add-on's dispatcher, on the sample house in the stand-in host, with the user refusing
// every consent. The input is the command's name, a newline, then its parameters. Whatever they are, the
// command answers a JSON object or fails with comenzi::Eroare (any other exception is a fault, not an answer),
// releases every host block, calls the host only from the main thread, and leaves the model as it was (but for
// the story in view): what could change it waits for a yes that never comes.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "CasaInGazda.hpp"
#include "Verifica.hpp"

namespace {

fuzz::CasaInGazda* casa = nullptr;

// Exports write their drawings to files and take long: they are not run here (the read commands that feed them
// are).
constexpr std::string_view kExporturi[] = {"ia_planse", "plan_etaj", "foaie", "vedere_3d"};

bool EsteExport(std::string_view nume) {
    for (std::string_view e : kExporturi)
        if (nume == e) return true;
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::FaraCautareaScurgerilorDupaFiecareIntrare(argc, argv);
    casa = new fuzz::CasaInGazda();  // kept for the whole process
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* date, std::size_t marime) {
    const std::string_view intrare(reinterpret_cast<const char*>(date), marime);
    const std::size_t rand_nou = intrare.find('\n');
    const std::string nume(intrare.substr(0, rand_nou));
    const std::string parametri(rand_nou == std::string_view::npos ? std::string_view() : intrare.substr(rand_nou + 1));
    if (EsteExport(nume)) return 0;

    fuzz::CasaInGazda::UitaStareaAddOnului();
    // The refusing button (the first) answers the next alert; one answer waits at a time.
    if (casa->gazda.RaspunsuriNefolosite() == 0) casa->gazda.AdaugaRaspunsLaAlerta(1);

    fuzz::RuleazaComanda(nume, parametri);
    casa->VerificaRegulileGazdei();
    // The map under the plan is laid and taken away without a consent, each in an undo step of its own: the steps
    // it made are undone, which gives the house back.
    if (nume == "harta_sub")
        while (casa->gazda.Anuleaza()) {
        }
    // Showing elements (arata, a selection's zoom) moves the view to their story, which the host keeps with the
    // model: the current story may change, nothing else.
    simulata::Model model = casa->gazda.Modelul();
    model.etaj_curent = casa->incarcat.etaj_curent;
    VERIFICA(model == casa->incarcat);
    return 0;
}
