#pragma once
// The test controls every operation call passes through: a count of calls per operation, codes to answer
// and exceptions to throw instead of running the operation, the journal of the calls (the last
// kApeluriPastrate) and the calls made from a wrong thread.
// Any thread may call the host, so everything here is guarded by one mutex.
#include <array>
#include <cstddef>
#include <exception>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Api/Operatii.hpp"
#include "Simulata/JurnalMarginit.hpp"

namespace simulata {

struct ApelJurnalizat {
    std::string_view operatie;  // the operation's name in the list
    std::string_view cod;       // its selector code's four characters, "" when it has none
    std::string argumente;  // the arguments as readable text
    GSErrCode rezultat = NoError;
    bool firul_principal = true;
    bool terminat = false;  // false while the call still runs (a body of an undo step, a modal alert)
};

// The calls the journal keeps: a test empties it before the command it looks at, whose calls (a whole
// model read on a large project among them) fit well within; a long session drops the oldest.
inline constexpr std::size_t kApeluriPastrate = 100000;

class Controale {
public:
    // Starts one call: counts it, journals it, and says which code to answer or which exception to throw
    // instead of running it, when a test asked for one. Returns the journal entry's number, for Termina.
    // `cod_dupa` is the code to answer once the operation has run, when a test asked for one.
    std::size_t Incepe(api::IdOperatie operatie, std::string argumente, bool firul_principal,
                       std::optional<GSErrCode>& cod_impus, std::exception_ptr& exceptie_impusa,
                       std::optional<GSErrCode>& cod_dupa);
    void Termina(std::size_t intrare, GSErrCode rezultat);

    // The k-th call of the operation from now on (1 = the next one) answers `cod` without running.
    void ImpuneCodul(api::IdOperatie operatie, int al_catelea, GSErrCode cod);
    // The k-th call of the operation from now on runs, and then answers `cod`: the host reports a refusal of what
    // it did all the same.
    void ImpuneCodulDupaEfect(api::IdOperatie operatie, int al_catelea, GSErrCode cod);
    // The k-th call of the operation from now on throws `exceptie` into its caller without running: a fault
    // under the caller's code, for tests of what the caller lets through.
    void ImpuneExceptia(api::IdOperatie operatie, int al_catelea, std::exception_ptr exceptie);
    int NumarApeluri(api::IdOperatie operatie) const;

    void IncalcareDeFir(api::IdOperatie operatie);
    void IncalcareDeFir(const char* functie);  // a host-side function, not an operation
    std::vector<std::string> IncalcarileDeFir() const;

    std::vector<ApelJurnalizat> Jurnalul() const;
    // Forgets the journal and the wrong-thread calls; counts and imposed codes stay.
    void Goleste();

private:
    mutable std::mutex mutex_;
    std::array<int, api::kNumarOperatii> numar_{};
    std::map<std::pair<api::IdOperatie, int>, GSErrCode> coduri_impuse_;  // (operation, call number) -> code
    std::map<std::pair<api::IdOperatie, int>, GSErrCode> coduri_dupa_efect_;
    std::map<std::pair<api::IdOperatie, int>, std::exception_ptr> exceptii_impuse_;
    JurnalMarginit<ApelJurnalizat> jurnal_{kApeluriPastrate};  // entries keep their numbers across Goleste
    std::vector<std::string> incalcari_;
};

}  // namespace simulata
