/*
 * Answers GUID lookups in the three override lists from hash maps kept together with the revision
 * they were built for. Each public lookup first lets Actualizeaza rebuild all the maps if the
 * revision differs, then searches its own. The revision is the only sign of a change, so callers
 * must pass a new one whenever a list changes.
 */
#include "Simulata/Documentatie/IndexSuprascrieri.hpp"

namespace simulata {

namespace {

template <typename Lista, typename Pozitii>
void PozitiileSuprascrierilor(const Lista& lista, Pozitii& pozitii) {
    pozitii.clear();
    for (std::size_t i = 0; i < lista.size(); ++i) pozitii.emplace(lista[i].guid, i);  // the first of a GUID stays
}

}  // namespace

void IndexSuprascrieri::Actualizeaza(const Documentatie& documentatie, std::uint64_t revizie) {
    // The flag covers the first call: revision 0 equals the initial revizie_, and the empty maps
    // would otherwise pass for current.
    if (facut_ && revizie_ == revizie) return;
    PozitiileSuprascrierilor(documentatie.suprascrieri, combinatii_);
    PozitiileSuprascrierilor(documentatie.reguli_suprascriere, reguli_);
    PozitiileSuprascrierilor(documentatie.grupuri_reguli, grupuri_);
    facut_ = true;
    revizie_ = revizie;
}

std::size_t IndexSuprascrieri::Cauta(const Pozitii& pozitii, const GS::Guid& guid) {
    const auto gasita = pozitii.find(guid);
    return gasita == pozitii.end() ? kLipsa : gasita->second;
}

std::size_t IndexSuprascrieri::Combinatia(const Documentatie& documentatie, std::uint64_t revizie, const GS::Guid& guid) {
    Actualizeaza(documentatie, revizie);
    return Cauta(combinatii_, guid);
}

std::size_t IndexSuprascrieri::Regula(const Documentatie& documentatie, std::uint64_t revizie, const GS::Guid& guid) {
    Actualizeaza(documentatie, revizie);
    return Cauta(reguli_, guid);
}

std::size_t IndexSuprascrieri::Grupul(const Documentatie& documentatie, std::uint64_t revizie, const GS::Guid& guid) {
    Actualizeaza(documentatie, revizie);
    return Cauta(grupuri_, guid);
}

}  // namespace simulata
