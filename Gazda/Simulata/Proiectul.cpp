/*
 * Keeps the open model with its undo and redo histories, two stacks of journals with the newest
 * step at the back. RuleazaPas begins a step: its journal listens to the elements while the body
 * changes the rest through Schimba, then goes onto the undo stack, or is used to roll the model
 * back. Undo and Redo are one move between the stacks, in opposite directions. Changes made
 * outside a step have no journal, so those to stories, Project Info and documentation mend or cut
 * the history themselves. The revision number grows with them, so that results worked out from the
 * model can be told to be stale.
 */
#include "Simulata/Proiectul.hpp"

#include <utility>

#include "Simulata/ComenziEtaje.hpp"

namespace simulata {

void Proiectul::Deschide(Model model) {
    model_ = std::move(model);
    DaIdEtajelor(model_);
    DaGuidAtributelor(model_);
    ++revizie_;
    deschis_ = true;
    pasi_.clear();
    refaceri_.clear();
    // Last, once the new model is in place: what a running step had kept belongs to the model just
    // replaced.
    TineJurnalulDeLaCapat();
}

// A project opened or closed inside a step: the step goes on with what it changes from now on.
void Proiectul::TineJurnalulDeLaCapat() {
    // There is a journal only while a step runs; outside one there is nothing to start again.
    if (!jurnal_) return;
    *jurnal_ = JurnalPas();
    // The journal was emptied in place, so its address still holds; the listening is set again
    // because model_ was replaced together with its elements.
    model_.elemente.Asculta(jurnal_.get());
}

void Proiectul::Inchide() {
    deschis_ = false;
    model_ = Model();
    ++revizie_;
    pasi_.clear();
    refaceri_.clear();
    TineJurnalulDeLaCapat();
}

void Proiectul::SalvatCa(platforma::TextLat cale, GS::UniString nume) {
    model_.proiect.cale = std::move(cale);
    model_.proiect.nume = std::move(nume);
}

void Proiectul::SalvatCa(platforma::TextLat cale, GS::UniString nume, FelFisierProiect fel,
                         std::vector<GS::UniString> biblioteci) {
    SalvatCa(std::move(cale), std::move(nume));
    model_.proiect.fel = fel;
    model_.biblioteca.fisiere = std::move(biblioteci);
}

bool Proiectul::MergiLaEtaj(short index) {
    if (CautaEtajul(model_, index) == nullptr) return false;
    model_.etaj_curent = index;
    return true;
}

GSErrCode Proiectul::CerePas() const { return in_pas_ ? NoError : api::kInAfaraPasului; }

GSErrCode Proiectul::Schimba(Parti parti, const std::function<void(Model&)>& schimbare) {
    if (const GSErrCode cod = CerePas(); cod != NoError) return cod;
    ++revizie_;
    // The journal must take the named parts before the change runs, for afterwards their old
    // values are gone. jurnal_ is not null here: CerePas passes only inside a step, and RuleazaPas
    // makes the journal before it sets in_pas_.
    jurnal_->Retine(model_, parti);
    schimbare(model_);
    return NoError;
}

GSErrCode Proiectul::StergeEtajul(std::size_t pozitie) {
    if (!deschis_ || pozitie >= model_.etaje.size() || model_.etaje.size() < 2) return api::kRefuzat;
    // Read before the deletion, since afterwards `pozitie` no longer points at this story; the
    // journals below are told the index.
    const short sters = model_.etaje[pozitie].index;
    if (in_pas_) return Schimba(Parti::Etaje | Parti::Documentatie, [&](Model& model) { simulata::StergeEtajul(model, pozitie); });
    ++revizie_;
    refaceri_.clear();
    simulata::StergeEtajul(model_, pozitie);
    // The history from the newest step back: the first that cannot follow the deletion leaves with all before it.
    for (std::size_t i = pasi_.size(); i-- > 0;) {
        if (pasi_[i].jurnal.DupaStergereaEtajului(sters)) continue;
        // The + 1 takes step i out too. With five steps, if 4 and 3 can follow and 2 cannot, steps
        // 0 to 2 leave and the two newest remain.
        pasi_.erase(pasi_.begin(), pasi_.begin() + static_cast<std::ptrdiff_t>(i) + 1);
        break;
    }
    return NoError;
}

GSErrCode Proiectul::AdaugaRindInfo(CampInfoProiect camp) {
    if (!deschis_) return api::kRefuzat;
    if (in_pas_) return Schimba(Parti::Proiect, [&](Model& model) { model.proiect.info.push_back(std::move(camp)); });
    ++revizie_;
    refaceri_.clear();
    // Each kept step learns of the row before the next line moves `camp` away; after it the row
    // would be empty.
    for (PasAnulabil& pas : pasi_) pas.jurnal.DupaRindulInfoNou(camp);
    model_.proiect.info.push_back(std::move(camp));
    return NoError;
}

bool Proiectul::RezervaObiectulAddOn(const GS::Guid& guid, const GS::UniString& membru) {
    for (ObiectAddOn& obiect : model_.obiecte_addon)
        if (obiect.guid == guid) {
            // An empty `membru` gives rezervat true and no holder; another member's name gives
            // rezervat false and that name in rezervat_de. The revision stays as it was.
            obiect.rezervat = membru.IsEmpty();
            obiect.rezervat_de = membru;
            return true;
        }
    return false;
}

GSErrCode Proiectul::SchimbaDocumentatia(const std::function<void(Documentatie&)>& schimbare) {
    if (!deschis_) return api::kRefuzat;
    if (in_pas_) return Schimba(Parti::Documentatie, [&](Model& model) { schimbare(model.documentatie); });
    ++revizie_;
    refaceri_.clear();
    schimbare(model_.documentatie);
    for (std::size_t i = pasi_.size(); i-- > 0;) {
        // Steps newer than the last one that touched the documentation hold none of it, so they
        // can still be undone and stay.
        if (!pasi_[i].jurnal.AtingeDocumentatia()) continue;
        pasi_.erase(pasi_.begin(), pasi_.begin() + static_cast<std::ptrdiff_t>(i) + 1);
        break;
    }
    return NoError;
}

GSErrCode Proiectul::SchimbaBiblioteca(const std::function<bool(Model&)>& schimbare) {
    if (!deschis_) return api::kRefuzat;
    // A refused change leaves the revision alone. The undo and redo stacks are not touched either
    // way, as no journal keeps the libraries.
    if (!schimbare(model_)) return api::kEroareGenerala;
    ++revizie_;
    return NoError;
}

GSErrCode Proiectul::RuleazaPas(const GS::UniString& nume, const std::function<GSErrCode()>& corp) {
    // Asked before the open check, so a nested step gets kPasImbricat even if the running one has
    // closed the project.
    if (in_pas_) return api::kPasImbricat;
    if (!deschis_) return api::kRefuzat;
    // What the body changes is heard by the step's journal: taken back when the body fails, kept for Undo
    // otherwise. An exception out of the body rolls back too.
    struct Pas {
        Proiectul& proiect;
        bool reusit = false;
        ~Pas() {
            proiect.in_pas_ = false;
            // Listening stops before the rollback, or the journal would record its own undoing.
            proiect.model_.elemente.Asculta(nullptr);
            std::unique_ptr<JurnalPas> jurnal = std::move(proiect.jurnal_);
            if (reusit) return;
            jurnal->Anuleaza(proiect.model_);
            ++proiect.revizie_;
        }
    } pas{*this};
    jurnal_ = std::make_unique<JurnalPas>();
    model_.elemente.Asculta(jurnal_.get());
    in_pas_ = true;
    ++pasi_incepute_;
    const GSErrCode cod = corp();
    // The early return leaves `reusit` false, so the destructor of `pas` does the rollback, as it
    // does for an exception.
    if (cod != NoError) return cod;
    model_.elemente.Asculta(nullptr);
    jurnal_->Incheie(model_);
    pasi_.push_back({nume, std::move(*jurnal_)});
    // Reached only by a step that succeeded: a failed one is rolled back to the model that Redo's
    // steps still fit.
    refaceri_.clear();
    pas.reusit = true;
    return NoError;
}

JurnalPas Proiectul::AnuleazaAscultat(const JurnalPas& jurnal) {
    JurnalPas invers;
    // The inverse journal keeps the same parts as `jurnal`, and listens to the elements, before
    // anything is taken back; later it would find only the restored values.
    invers.Retine(model_, jurnal.PartileTinute());
    model_.elemente.Asculta(&invers);
    jurnal.Anuleaza(model_);
    model_.elemente.Asculta(nullptr);
    invers.Incheie(model_);
    ++revizie_;
    return invers;
}

bool Proiectul::MutaUltimulPas(std::vector<PasAnulabil>& din, std::vector<PasAnulabil>& in) {
    if (din.empty() || in_pas_) return false;
    PasAnulabil pas = std::move(din.back());
    din.pop_back();
    // The name travels with the step. After steps A and B, Undo leaves A in pasi_ and puts B's
    // inverse in refaceri_; Redo takes that inverse back and returns B to pasi_.
    in.push_back({pas.nume, AnuleazaAscultat(pas.jurnal)});
    return true;
}

bool Proiectul::Anuleaza() { return MutaUltimulPas(pasi_, refaceri_); }

bool Proiectul::Reface() { return MutaUltimulPas(refaceri_, pasi_); }

std::vector<GS::UniString> Proiectul::NumelePasilor() const {
    std::vector<GS::UniString> nume;
    for (const auto& pas : pasi_) nume.push_back(pas.nume);
    return nume;
}

bool Proiectul::UtilizatorulRenuntaLaDeschidere() {
    // After RenuntaLaDeschideri(2) this answers true twice, then false.
    if (deschideri_refuzate_ <= 0) return false;
    --deschideri_refuzate_;
    return true;
}

}  // namespace simulata
