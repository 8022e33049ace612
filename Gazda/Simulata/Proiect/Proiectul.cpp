/*
 * Keeps one current model and a stack of whole-model copies, one for each finished undo step.
 * RuleazaPas copies the model and sets `in_pas_`, which lets Schimba through while the body runs.
 * Changes go straight into the current model; at the end the copy either joins the stack for
 * Anuleaza or replaces the model.
 */
#include "Simulata/Proiect/Proiectul.hpp"

#include <utility>

namespace simulata {

void Proiectul::Deschide(Model model) {
    model_ = std::move(model);
    ++revizie_;
    deschis_ = true;
    pasi_.clear();
}

void Proiectul::Inchide() {
    deschis_ = false;
    model_ = Model();
    ++revizie_;
    pasi_.clear();
}

void Proiectul::SalvatCa(platforma::TextLat cale, GS::UniString nume) {
    model_.proiect.cale = std::move(cale);
    model_.proiect.nume = std::move(nume);
}

bool Proiectul::MergiLaEtaj(short index) {
    if (CautaEtajul(model_, index) == nullptr) return false;
    model_.etaj_curent = index;
    return true;
}

GSErrCode Proiectul::CerePas() const { return in_pas_ ? NoError : api::kInAfaraPasului; }

GSErrCode Proiectul::Schimba(const std::function<void(Model&)>& schimbare) {
    if (const GSErrCode cod = CerePas(); cod != NoError) return cod;
    ++revizie_;
    schimbare(model_);
    return NoError;
}

GSErrCode Proiectul::RuleazaPas(const GS::UniString& nume, const std::function<GSErrCode()>& corp) {
    if (in_pas_) return api::kPasImbricat;
    if (!deschis_) return api::kRefuzat;
    // The model before the body: brought back when the body fails, kept as the step's undo state otherwise.
    // An exception out of the body rolls back too.
    struct Pas {
        Proiectul& proiect;
        Model inainte;
        bool reusit = false;
        // Runs on each way out once the step has begun. A rollback raises the revision again
        // instead of restoring it: from 7, one change gives 8 and the failed step ends at 9, so
        // nothing worked out at 8 passes for current.
        ~Pas() {
            proiect.in_pas_ = false;
            if (reusit) return;
            proiect.model_ = std::move(inainte);
            ++proiect.revizie_;
        }
    } pas{*this, model_};
    in_pas_ = true;
    const GSErrCode cod = corp();
    if (cod != NoError) return cod;
    pasi_.push_back({nume, std::move(pas.inainte)});
    pas.reusit = true;
    return NoError;
}

bool Proiectul::Anuleaza() {
    if (pasi_.empty() || in_pas_) return false;
    // Undo takes the model back, not the file it was last saved to.
    Proiect proiect = std::move(model_.proiect);
    model_ = std::move(pasi_.back().inainte);
    ++revizie_;
    // Only the path and name carry over; the other project fields return to their earlier values.
    model_.proiect.cale = std::move(proiect.cale);
    model_.proiect.nume = std::move(proiect.nume);
    pasi_.pop_back();
    return true;
}

std::vector<GS::UniString> Proiectul::NumelePasilor() const {
    std::vector<GS::UniString> nume;
    for (const auto& pas : pasi_) nume.push_back(pas.nume);
    return nume;
}

bool Proiectul::UtilizatorulRenuntaLaDeschidere() {
    // After RenuntaLaDeschideri(2) the answers are true, true, then false.
    if (deschideri_refuzate_ <= 0) return false;
    --deschideri_refuzate_;
    return true;
}

}  // namespace simulata
