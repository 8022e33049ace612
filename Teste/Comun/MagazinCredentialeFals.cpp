/*
 * Replaces the process's credential store with a map in memory and puts the earlier store back
 * when destroyed. The add-on goes through Citeste, Scrie and Sterge, while the test prepares and
 * inspects entries with Pune and Ia. One mutex guards the map and the refusal flag, so both sides
 * may run on different threads.
 */
#include "Comun/MagazinCredentialeFals.hpp"

namespace teste {

MagazinCredentialeFals::MagazinCredentialeFals() : anterior_(platforma::FolosesteMagazinul(this)) {}

MagazinCredentialeFals::~MagazinCredentialeFals() { platforma::FolosesteMagazinul(anterior_); }

bool MagazinCredentialeFals::Citeste(const platforma::TextLat& tinta, std::string& date) {
    const std::lock_guard blocare(mutex_);
    const auto gasit = credentiale_.find(tinta);
    // On refusal or a missing entry, date keeps what the caller had in it.
    if (refuza_ || gasit == credentiale_.end()) return false;
    date = gasit->second.date;
    return true;
}

bool MagazinCredentialeFals::Scrie(const platforma::TextLat& tinta, const std::string& utilizator,
                                   std::string_view date) {
    const std::lock_guard blocare(mutex_);
    if (refuza_) return false;
    credentiale_[tinta] = {utilizator, std::string(date)};
    return true;
}

bool MagazinCredentialeFals::Sterge(const platforma::TextLat& tinta) {
    const std::lock_guard blocare(mutex_);
    // Refusal is tested first, so erase does not run; deleting an absent entry also gives false.
    return !refuza_ && credentiale_.erase(tinta) > 0;
}

void MagazinCredentialeFals::Pune(const platforma::TextLat& tinta, Credential credential) {
    const std::lock_guard blocare(mutex_);
    // Pune and Ia ignore the refusal flag, so a test can still set and inspect entries while it is
    // on.
    credentiale_[tinta] = std::move(credential);
}

std::optional<MagazinCredentialeFals::Credential> MagazinCredentialeFals::Ia(const platforma::TextLat& tinta) const {
    const std::lock_guard blocare(mutex_);
    const auto gasit = credentiale_.find(tinta);
    if (gasit == credentiale_.end()) return std::nullopt;
    return gasit->second;
}

void MagazinCredentialeFals::Refuza(bool refuza) {
    const std::lock_guard blocare(mutex_);
    refuza_ = refuza;
}

}  // namespace teste
