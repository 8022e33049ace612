#include "fisiere/RegistrulFisierelor.hpp"

#include <map>
#include <mutex>
#include <unordered_map>

namespace fisiere {

namespace {

struct Registru {
    std::mutex mutex;
    std::unordered_map<std::string, platforma::TextLat> cai;  // by identifier
    std::map<platforma::TextLat, std::string> iduri;         // by path
    unsigned long urmatorul = 1;
};

Registru& Registrul() {
    static Registru registru;
    return registru;
}

}  // namespace

std::string InregistreazaFisierul(const platforma::TextLat& cale) {
    Registru& registru = Registrul();
    std::lock_guard<std::mutex> blocare(registru.mutex);
    const auto gasit = registru.iduri.find(cale);
    if (gasit != registru.iduri.end()) return gasit->second;
    std::string id = "f" + std::to_string(registru.urmatorul++);
    registru.cai.emplace(id, cale);
    registru.iduri.emplace(cale, id);
    return id;
}

bool GasesteCaleaFisierului(const std::string& id, platforma::TextLat& cale) {
    Registru& registru = Registrul();
    std::lock_guard<std::mutex> blocare(registru.mutex);
    const auto gasit = registru.cai.find(id);
    if (gasit == registru.cai.end()) return false;
    cale = gasit->second;
    return true;
}

}  // namespace fisiere
