/*
 * Keeps requests in memory under generated identifiers, each with a deadline. Creeaza and Ia drop
 * the expired entries first, so an expired request is neither handed over nor counted against the
 * bounds. Ia moves the request out and erases its entry, so one approval yields it once. The free
 * functions forward to the store that Propunerile returns.
 */
#include "serviciu/Propuneri.hpp"

#include "json/Eroare.hpp"
#include "serviciu/IdAleator.hpp"
#include "jurnal/Jurnal.hpp"
#include "platforma/Ceas.hpp"
#include "platforma/Limite.hpp"

namespace legatura {

std::string DepozitPropuneri::Creeaza(const std::string& fel, const std::string& continut) {
    // Checked before anything is dropped: a request over the bound fits in no store, and the loop
    // below would discard every proposal and then try to erase from an empty map.
    if (continut.size() > kMaximOctetiPropuneri)
        throw comenzi::Eroare("cererea e prea mare ca sa astepte aprobarea in chat (" +
                              std::to_string(continut.size()) + " octeti, cel mult " +
                              std::to_string(kMaximOctetiPropuneri) +
                              "); trimite-o in bucati mai mici. Nu s-a schimbat nimic.");
    CurataExpirate();
    // Ends at the latest with an empty map, since the request alone is within the bound. With 20
    // entries one goes and the new one makes 20 again; with 30 MiB stored and 5 MiB arriving,
    // entries go until at most 27 MiB remain.
    while (propuneri_.size() >= kMaximPropuneri || Octeti() + continut.size() > kMaximOctetiPropuneri) {
        // The earliest deadline goes; on a tie, the smaller identifier (the first met in order).
        auto cea_mai_veche = propuneri_.begin();
        for (auto it = propuneri_.begin(); it != propuneri_.end(); ++it) {
            if (it->second.termen < cea_mai_veche->second.termen) cea_mai_veche = it;
        }
        propuneri_.erase(cea_mai_veche);
    }
    std::string id = genereaza_id_();
    while (propuneri_.count(id) != 0) id = genereaza_id_();  // a pending proposal is never overwritten
    // A steady-clock deadline, so changing the computer's date or time does not move it.
    const auto termen = platforma::CeasulCurent().AcumStabil() + platforma::LimiteleCurente().viata_propunerii;
    propuneri_.emplace(id, Propunere{fel, continut, termen});
    ScrieInJurnal("acord: propunerea " + id + " (" + fel + ") asteapta \"da\" in chat");
    return id;
}

bool DepozitPropuneri::Ia(const std::string& id, const std::string& fel, std::string& continut) {
    CurataExpirate();
    const auto gasita = propuneri_.find(id);
    // An identifier brought by another command is treated as unknown, and continut keeps what the
    // caller had in it.
    if (gasita == propuneri_.end() || gasita->second.fel != fel) return false;
    continut = std::move(gasita->second.continut);
    propuneri_.erase(gasita);
    ScrieInJurnal("acord: propunerea " + id + " (" + fel + ") aprobata in chat");
    return true;
}

// Summed again at each call, so there is no running total to keep in step with insertions and
// removals; the bound on entries keeps this short.
std::size_t DepozitPropuneri::Octeti() const {
    std::size_t octeti = 0;
    for (const auto& [id, propunere] : propuneri_) octeti += propunere.continut.size();
    return octeti;
}

void DepozitPropuneri::CurataExpirate() {
    const auto acum = platforma::CeasulCurent().AcumStabil();
    // The deadline itself is already too late: an entry whose termen equals the present moment is
    // removed.
    std::erase_if(propuneri_, [acum](const auto& pereche) { return pereche.second.termen <= acum; });
}

void DepozitPropuneri::Uita() {
    if (propuneri_.empty()) return;
    ScrieInJurnal("acord: " + std::to_string(propuneri_.size()) + " propuneri uitate (alt proiect)");
    propuneri_.clear();
}

DepozitPropuneri& Propunerile() {
    static DepozitPropuneri depozit;
    return depozit;
}

std::string CreeazaPropunere(const std::string& fel, const std::string& continut) {
    return legatura::Propunerile().Creeaza(fel, continut);
}

bool IaPropunerea(const std::string& id, const std::string& fel, std::string& continut) {
    return legatura::Propunerile().Ia(id, fel, continut);
}

std::string TextPropunereExpirata(const std::string& id) {
    // The cast drops the fraction: a lifetime of 90 seconds would read as 1 minute.
    const auto minute =
        std::chrono::duration_cast<std::chrono::minutes>(platforma::LimiteleCurente().viata_propunerii).count();
    return "propunerea " + id + " nu mai e valabila: a expirat (" + std::to_string(minute) +
           " minute), s-a aplicat deja, s-a schimbat proiectul sau Archicad a repornit. Nu s-a schimbat nimic; "
           "propune din nou si arata-i omului lista.";
}

void CurataPropunerileExpirate() { legatura::Propunerile().CurataExpirate(); }

void UitaPropunerile() { legatura::Propunerile().Uita(); }

// Ten hex digits carry 40 bits; Creeaza still draws again when the identifier is taken.
std::string GenereazaIdPropunere() { return IdAleator('a', 10); }

}  // namespace legatura
