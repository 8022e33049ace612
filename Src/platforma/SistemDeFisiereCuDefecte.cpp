/*
 * Stands in front of another file system and decides call by call whether to forward or refuse.
 * Counted operations go through Trece, which numbers the call and compares it with the plan left
 * by Esueaza; the claimed size and the limited room add refusals of their own. The mutex guards
 * only this bookkeeping and is released before the inner system is called, so slow file work does
 * not hold up other threads.
 */
#include "platforma/SistemDeFisiereCuDefecte.hpp"

namespace platforma {

namespace {

std::size_t Indice(OperatieFisier operatie) { return static_cast<std::size_t>(operatie); }

}  // namespace

SistemDeFisiereCuDefecte::SistemDeFisiereCuDefecte(SistemDeFisiere& interior) : interior_(interior) {}

void SistemDeFisiereCuDefecte::Esueaza(OperatieFisier operatie, unsigned k) {
    std::lock_guard blocare(mutex_);
    // The plan is kept as an absolute call number: after 3 calls, k = 2 stores 5, so call 4 runs
    // and call 5 fails.
    esueaza_apelul_[Indice(operatie)] = k == 0 ? 0 : apeluri_[Indice(operatie)] + k;
}

void SistemDeFisiereCuDefecte::UmpleDisculDupa(std::uint64_t octeti) {
    std::lock_guard blocare(mutex_);
    loc_ramas_ = octeti;
}

unsigned SistemDeFisiereCuDefecte::Apeluri(OperatieFisier operatie) const {
    std::lock_guard blocare(mutex_);
    return apeluri_[Indice(operatie)];
}

// Takes mutex_ itself, and the mutex is not recursive, so callers must not hold it.
bool SistemDeFisiereCuDefecte::Trece(OperatieFisier operatie) {
    std::lock_guard blocare(mutex_);
    const std::size_t i = Indice(operatie);
    // Counting comes before the test, so the first call is number 1 and a stored 0 plans nothing.
    return ++apeluri_[i] != esueaza_apelul_[i];
}

bool SistemDeFisiereCuDefecte::CitesteFisier(const TextLat& cale, std::string& octeti) {
    if (!Trece(OperatieFisier::Citire)) {
        octeti.clear();
        return false;
    }
    return interior_.CitesteFisier(cale, octeti);
}

FisierObisnuit SistemDeFisiereCuDefecte::CitesteFisierObisnuit(const TextLat& cale, std::uint64_t maxim,
                                                                 std::string& octeti) {
    // Cleared first, so that neither refusal below leaves the caller with old bytes.
    octeti.clear();
    if (!Trece(OperatieFisier::Citire)) return FisierObisnuit::Esuat;
    {
        std::lock_guard blocare(mutex_);
        if (marime_pretinsa_ && *marime_pretinsa_ > maxim) return FisierObisnuit::PreaMare;
    }
    return interior_.CitesteFisierObisnuit(cale, maxim, octeti);
}

FisierObisnuit SistemDeFisiereCuDefecte::VerificaFisierObisnuit(const TextLat& cale, std::uint64_t maxim) {
    {
        // This check is not counted as a read, so it does not use up a failure planned for one.
        std::lock_guard blocare(mutex_);
        if (marime_pretinsa_ && *marime_pretinsa_ > maxim) return FisierObisnuit::PreaMare;
    }
    return interior_.VerificaFisierObisnuit(cale, maxim);
}

bool SistemDeFisiereCuDefecte::ScrieFisier(const TextLat& cale, std::string_view octeti) {
    if (!Trece(OperatieFisier::Scriere)) return false;
    {
        std::lock_guard blocare(mutex_);
        // The room is taken before the write, so that two writes at once cannot both use the last of it.
        if (loc_ramas_) {
            // With 100 bytes left, a write of 101 is refused and leaves the 100 untouched; one of
            // 100 runs and leaves 0.
            if (octeti.size() > *loc_ramas_) return false;
            *loc_ramas_ -= octeti.size();
        }
    }
    if (interior_.ScrieFisier(cale, octeti)) return true;
    std::lock_guard blocare(mutex_);
    // Gives back the room taken above, under a new lock because the first was released for the
    // write.
    if (loc_ramas_) *loc_ramas_ += octeti.size();
    return false;
}

bool SistemDeFisiereCuDefecte::StergeFisier(const TextLat& cale) {
    // The && skips the inner call when Trece refuses, so a planned failure deletes nothing.
    return Trece(OperatieFisier::Stergere) && interior_.StergeFisier(cale);
}

bool SistemDeFisiereCuDefecte::MutaFisier(const TextLat& sursa, const TextLat& tinta, bool inlocuieste) {
    return Trece(OperatieFisier::Mutare) && interior_.MutaFisier(sursa, tinta, inlocuieste);
}

bool SistemDeFisiereCuDefecte::CreeazaDosar(const TextLat& cale) {
    return Trece(OperatieFisier::CreareDosar) && interior_.CreeazaDosar(cale);
}

bool SistemDeFisiereCuDefecte::Exista(const TextLat& cale) { return interior_.Exista(cale); }

bool SistemDeFisiereCuDefecte::EsteDosar(const TextLat& cale) { return interior_.EsteDosar(cale); }

bool SistemDeFisiereCuDefecte::EsteFisier(const TextLat& cale) { return interior_.EsteFisier(cale); }

std::uint64_t SistemDeFisiereCuDefecte::AflaMarimeaFisierului(const TextLat& cale) {
    {
        std::lock_guard blocare(mutex_);
        // Returned for any path, even one that does not exist, since the inner system is not
        // asked.
        if (marime_pretinsa_) return *marime_pretinsa_;
    }
    return interior_.AflaMarimeaFisierului(cale);
}

void SistemDeFisiereCuDefecte::PretindeMarimea(std::uint64_t octeti) {
    std::lock_guard blocare(mutex_);
    marime_pretinsa_ = octeti;
}

bool SistemDeFisiereCuDefecte::EnumeraDosarul(const TextLat& dosar, const VizitatorIntrare& vizitator) {
    return interior_.EnumeraDosarul(dosar, vizitator);
}

std::FILE* SistemDeFisiereCuDefecte::DeschideJurnalul(const TextLat& cale) {
    return interior_.DeschideJurnalul(cale);
}

}  // namespace platforma
