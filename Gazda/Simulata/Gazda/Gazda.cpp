/*
 * Handles the host's lifetime and main-thread rule, and hands other work to its components. The
 * constructing thread counts as the main one; an atomic pointer lets Curenta be read from other
 * threads.
 */
#include "Simulata/Gazda/Gazda.hpp"

#include <stdexcept>

#include "Simulata/AddOn/BibliotecaDinamica.hpp"

namespace simulata {

namespace {
std::atomic<Gazda*> gazda_curenta{nullptr};
}  // namespace

Gazda::Gazda() : firul_principal_(std::this_thread::get_id()) {
    UmpleTabelul();
    Gazda* niciuna = nullptr;
    if (!gazda_curenta.compare_exchange_strong(niciuna, this)) {
        throw std::logic_error("o singura gazda pe proces");
    }
}

Gazda::~Gazda() {
    // Unloading comes first: table entries the add-on calls while shutting down find the host
    // through this pointer.
    DescarcaAddOnul();
    gazda_curenta.store(nullptr);
}

Gazda* Gazda::Curenta() { return gazda_curenta.load(); }

void Gazda::ImpuneCodul(api::IdOperatie operatie, int al_catelea, GSErrCode cod) {
    controale_.ImpuneCodul(operatie, al_catelea, cod);
}

bool Gazda::VerificaFirul(const char* functie) {
    if (PeFirulPrincipal()) return true;
    // The violation is recorded here, so a caller that gets false only has to return its own
    // refusal.
    controale_.IncalcareDeFir(functie);
    return false;
}

GSErrCode Gazda::SchimbaModelul(const std::function<void(Model&)>& schimbare) {
    if (!VerificaFirul("SchimbaModelul")) return api::kFirGresit;
    return proiect_.Schimba(schimbare);
}

void Gazda::Observa(Observatori observatori) {
    alerte_.Observa(std::move(observatori.alerta));
    meniuri_.Observa(std::move(observatori.rand_schimbat));
    dialoguri_.Observa(std::move(observatori.dialog));
}

}  // namespace simulata
