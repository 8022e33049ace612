#include "fisiere/RegistrulFisierelor.hpp"

#include <map>
#include <mutex>
#include <unordered_map>

#include "platforma/Cai.hpp"

namespace fisiere {

namespace {

// Issued on the connection thread, resolved there and on the main thread: one mutex guards both maps.
struct Registru {
    std::mutex mutex;
    std::unordered_map<std::string, platforma::TextLat> cai;  // identifier -> the path as first registered
    std::map<platforma::TextLat, std::string> iduri;         // CheiaCaii -> identifier
};

Registru& Registrul() {
    static Registru registru;
    return registru;
}

}  // namespace

std::string InregistreazaFisierul(const platforma::TextLat& cale) {
    // The same file reached as C:\Proiecte and c:/proiecte keeps one id.
    platforma::TextLat cheie = platforma::CheiaCaii(cale);
    Registru& registru = Registrul();
    std::lock_guard<std::mutex> blocare(registru.mutex);
    const auto gasit = registru.iduri.find(cheie);
    if (gasit != registru.iduri.end()) return gasit->second;
    // Nothing is ever removed, so the count of issued identifiers gives the next number without gaps.
    std::string id = "f" + std::to_string(registru.cai.size() + 1);
    registru.cai.emplace(id, cale);
    registru.iduri.emplace(std::move(cheie), id);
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
