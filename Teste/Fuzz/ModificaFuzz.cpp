// The change command on any request, on the sample house in the stand-in host, with the user saying yes: the
// input is the parameters of "modifica". Whatever they are, the command prepares and runs what it can, answers
// a JSON object or fails with comenzi::Eroare, releases every host block and calls the host only from the main
// thread; and the user's Undo of every step it made brings the model back to the house as it was opened.
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <string>

#include "CasaInGazda.hpp"
#include "Verifica.hpp"
#include "serviciu/StareaLegaturii.hpp"

namespace {

fuzz::CasaInGazda* casa = nullptr;

// The relay record as the connection thread leaves it while it waits for the running command: a consent given
// in the dialog counts only while the service waits for the command.
void CerereaAsteapta() {
    std::lock_guard<std::mutex> blocare(legatura::MutexulLegaturii);
    legatura::Releul& releul = legatura::ReleulComun();
    releul.activa = true;
    releul.cererea.id = 7;
    releul.preluat = releul.cererea.id;
    releul.cererea.gata = false;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::FaraCautareaScurgerilorDupaFiecareIntrare(argc, argv);
    casa = new fuzz::CasaInGazda();  // kept for the whole process
    // The consent dialog runs the host's queued calls while it is open, as a modal loop does.
    casa->gazda.BuclaInAlerte(true);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* date, std::size_t marime) {
    const std::string parametri(reinterpret_cast<const char*>(date), marime);

    fuzz::CasaInGazda::UitaStareaAddOnului();
    CerereaAsteapta();
    // The accepting button (the second) answers the next alert; one answer waits at a time.
    if (casa->gazda.RaspunsuriNefolosite() == 0) casa->gazda.AdaugaRaspunsLaAlerta(2);
    const std::size_t pasi = casa->gazda.NumelePasilor().size();

    fuzz::RuleazaComanda("modifica", parametri);
    casa->VerificaRegulileGazdei();

    while (casa->gazda.NumelePasilor().size() > pasi) VERIFICA(casa->gazda.Anuleaza());
    casa->VerificaCaseiIntoarse();
    return 0;
}
