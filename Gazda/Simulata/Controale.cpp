/*
 * Every operation call is bracketed here: Incepe counts and journals it and hands back whatever a
 * test has arranged for that call, and Termina completes the journal entry through the number
 * Incepe returned. The Impune methods file their orders under the operation and an absolute call
 * number, which Incepe looks up with the count it has just raised. All the methods lock the same
 * non-recursive mutex, so one must not call another.
 */
#include "Simulata/Controale.hpp"

namespace simulata {

namespace {
std::size_t Pozitia(api::IdOperatie operatie) { return static_cast<std::size_t>(operatie); }
}  // namespace

std::size_t Controale::Incepe(api::IdOperatie operatie, std::string argumente, bool firul_principal,
                              std::optional<GSErrCode>& cod_impus, std::exception_ptr& exceptie_impusa,
                              std::optional<GSErrCode>& cod_dupa) {
    const auto& descriere = api::kOperatii[Pozitia(operatie)];
    std::lock_guard<std::mutex> blocare(mutex_);
    // Raised before the lookups: the first call is number 1, matching an order placed with
    // `al_catelea` 1 while the count was 0.
    const int numar = ++numar_[Pozitia(operatie)];
    // An order serves one call and is then erased. The three lookups are independent, so one call
    // may collect several orders; an output with no order is left as the caller passed it.
    if (auto gasit = coduri_impuse_.find({operatie, numar}); gasit != coduri_impuse_.end()) {
        cod_impus = gasit->second;
        coduri_impuse_.erase(gasit);
    }
    if (auto gasit = coduri_dupa_efect_.find({operatie, numar}); gasit != coduri_dupa_efect_.end()) {
        cod_dupa = gasit->second;
        coduri_dupa_efect_.erase(gasit);
    }
    if (auto gasita = exceptii_impuse_.find({operatie, numar}); gasita != exceptii_impuse_.end()) {
        exceptie_impusa = gasita->second;
        exceptii_impuse_.erase(gasita);
    }
    return jurnal_.Adauga({descriere.nume, descriere.cod, std::move(argumente), NoError, firul_principal, false});
}

void Controale::Termina(std::size_t intrare, GSErrCode rezultat) {
    std::lock_guard<std::mutex> blocare(mutex_);
    ApelJurnalizat* apel = jurnal_.Intrarea(intrare);
    if (apel == nullptr) return;  // emptied or dropped from the journal while the call ran
    apel->rezultat = rezultat;
    apel->terminat = true;
}

void Controale::ImpuneCodul(api::IdOperatie operatie, int al_catelea, GSErrCode cod) {
    std::lock_guard<std::mutex> blocare(mutex_);
    // Turns the relative position into an absolute one: after 4 calls, `al_catelea` 2 is filed
    // under 6. A second order for the same call replaces the first, and a value below 1 names a
    // call already counted, which Incepe doesn't look up again.
    coduri_impuse_[{operatie, numar_[Pozitia(operatie)] + al_catelea}] = cod;
}

void Controale::ImpuneCodulDupaEfect(api::IdOperatie operatie, int al_catelea, GSErrCode cod) {
    std::lock_guard<std::mutex> blocare(mutex_);
    coduri_dupa_efect_[{operatie, numar_[Pozitia(operatie)] + al_catelea}] = cod;
}

void Controale::ImpuneExceptia(api::IdOperatie operatie, int al_catelea, std::exception_ptr exceptie) {
    std::lock_guard<std::mutex> blocare(mutex_);
    exceptii_impuse_[{operatie, numar_[Pozitia(operatie)] + al_catelea}] = std::move(exceptie);
}

int Controale::NumarApeluri(api::IdOperatie operatie) const {
    std::lock_guard<std::mutex> blocare(mutex_);
    return numar_[Pozitia(operatie)];
}

void Controale::IncalcareDeFir(api::IdOperatie operatie) {
    std::lock_guard<std::mutex> blocare(mutex_);
    incalcari_.emplace_back(api::kOperatii[Pozitia(operatie)].nume);
}

void Controale::IncalcareDeFir(const char* functie) {
    std::lock_guard<std::mutex> blocare(mutex_);
    incalcari_.emplace_back(functie);
}

std::vector<std::string> Controale::IncalcarileDeFir() const {
    std::lock_guard<std::mutex> blocare(mutex_);
    return incalcari_;
}

std::vector<ApelJurnalizat> Controale::Jurnalul() const {
    std::lock_guard<std::mutex> blocare(mutex_);
    // Copied under the lock, so the caller can walk the result while other threads go on
    // journaling.
    return {jurnal_.begin(), jurnal_.end()};
}

void Controale::Goleste() {
    std::lock_guard<std::mutex> blocare(mutex_);
    jurnal_.Goleste();
    incalcari_.clear();
}

}  // namespace simulata
