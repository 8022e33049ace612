/*
 * Keeps the services by code and version, each with a handler that may still be null, beside the
 * loaded add-on's pair. A service is registered first and given its handler afterwards; only then,
 * and only for the matching pair, does PoateFiChemat accept it. The public methods lock the mutex,
 * and the private lookup leaves that to them.
 */
#include "Simulata/AddOn/RegistruServicii.hpp"

namespace simulata {

namespace {
// The service of that code and version in the list, null when absent; const or not as the list is.
template <typename Lista>
auto GasesteIn(Lista& servicii, GSType cod, int versiune) -> decltype(&servicii.front()) {
    for (auto& serviciu : servicii) {
        if (serviciu.cod == cod && serviciu.versiune == versiune) return &serviciu;
    }
    return nullptr;
}
}  // namespace

// The caller must hold `mutex_`: it is not recursive, so locking here would deadlock. The pointer
// is good only under that lock, since a registration can move the vector's items.
const RegistruServicii::Serviciu* RegistruServicii::Gaseste(GSType cod, int versiune) const {
    return GasesteIn(servicii_, cod, versiune);
}

GSErrCode RegistruServicii::Inregistreaza(GSType cod, int versiune) {
    std::lock_guard<std::mutex> blocare(mutex_);
    // The same code with another version is a separate service, not a duplicate.
    if (Gaseste(cod, versiune) != nullptr) return api::kDejaInregistrat;
    servicii_.push_back({cod, versiune, nullptr});
    return NoError;
}

GSErrCode RegistruServicii::Instaleaza(GSType cod, int versiune, APIModulCommandProc* tratare) {
    std::lock_guard<std::mutex> blocare(mutex_);
    auto* serviciu = GasesteIn(servicii_, cod, versiune);
    if (serviciu == nullptr) return api::kIdGresit;
    // Installing again replaces the earlier handler.
    serviciu->tratare = tratare;
    return NoError;
}

APIModulCommandProc* RegistruServicii::Tratarea(GSType cod, int versiune) const {
    std::lock_guard<std::mutex> blocare(mutex_);
    const Serviciu* serviciu = Gaseste(cod, versiune);
    return serviciu == nullptr ? nullptr : serviciu->tratare;
}

bool RegistruServicii::EsteInregistrat(GSType cod, int versiune) const {
    std::lock_guard<std::mutex> blocare(mutex_);
    return Gaseste(cod, versiune) != nullptr;
}

void RegistruServicii::SeteazaModulul(std::optional<API_ModulID> modul) {
    std::lock_guard<std::mutex> blocare(mutex_);
    modul_ = modul;
}

GSErrCode RegistruServicii::PoateFiChemat(const API_ModulID& modul, GSType cod, int versiune) const {
    std::lock_guard<std::mutex> blocare(mutex_);
    // The empty case is tested first, as the comparisons dereference `modul_`. A wrong pair, an
    // unknown service and a missing handler all give the same code.
    if (!modul_ || modul_->developerID != modul.developerID || modul_->localID != modul.localID) return api::kIdGresit;
    const Serviciu* serviciu = Gaseste(cod, versiune);
    if (serviciu == nullptr || serviciu->tratare == nullptr) return api::kIdGresit;
    return NoError;
}

void RegistruServicii::Goleste() {
    std::lock_guard<std::mutex> blocare(mutex_);
    servicii_.clear();
    modul_.reset();
}

}  // namespace simulata
