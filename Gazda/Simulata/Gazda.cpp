/*
 * Keeps one host per process and guards changes to its model. Construction fills the operation
 * table, then claims the process-wide pointer that Curenta reads; destruction unloads the add-on,
 * then clears it. Model changes pass a thread check, then an undo-step check.
 */
#include "Simulata/Gazda.hpp"

#include <stdexcept>

#include "Simulata/BibliotecaDinamica.hpp"

namespace simulata {

namespace {
std::atomic<Gazda*> gazda_curenta{nullptr};
}  // namespace

Gazda::Gazda() : firul_principal_(std::this_thread::get_id()) {
    UmpleTabelul();
    Gazda* niciuna = nullptr;
    // The swap succeeds only while the pointer is null. A second host throws here, so its
    // destructor never runs and the first stays registered.
    if (!gazda_curenta.compare_exchange_strong(niciuna, this)) {
        throw std::logic_error("o singura gazda pe proces");
    }
}

Gazda::~Gazda() {
    DescarcaAddOnul();
    gazda_curenta.store(nullptr);
}

Gazda* Gazda::Curenta() { return gazda_curenta.load(); }

void Gazda::ImpuneCodul(api::IdOperatie operatie, int al_catelea, GSErrCode cod) {
    controale_.ImpuneCodul(operatie, al_catelea, cod);
}

bool Gazda::VerificaFirul(const char* functie) {
    if (PeFirulPrincipal()) return true;
    controale_.IncalcareDeFir(functie);
    return false;
}

const MeniuInregistrat* Gazda::Meniul(short resursa) const {
    for (const auto& meniu : meniuri_) {
        if (meniu.resursa == resursa) return &meniu;
    }
    return nullptr;
}

GSErrCode Gazda::CerePas() const { return in_pas_ ? NoError : api::kInAfaraPasului; }

GSErrCode Gazda::SchimbaModelul(const std::function<void(Model&)>& schimbare) {
    // Off the main thread the answer is kFirGresit even outside a step, and `schimbare` runs only
    // after both checks.
    if (!VerificaFirul("SchimbaModelul")) return api::kFirGresit;
    if (const GSErrCode cod = CerePas(); cod != NoError) return cod;
    schimbare(model_);
    return NoError;
}

std::vector<GS::UniString> Gazda::NumelePasilor() const {
    std::vector<GS::UniString> nume;
    for (const auto& pas : pasi_) nume.push_back(pas.nume);
    return nume;
}

}  // namespace simulata
