// The host's own actions on the project: open, new, close, save as, undo and quit, with the project
// events they send.
#include "Simulata/Fisiere.hpp"
#include "Simulata/FormatProiect.hpp"
#include "Simulata/Gazda.hpp"

namespace simulata {

// The project still open is closed first, so its Close event goes out before the new project's
// event. That event comes last, when the model, the view and the empty history are already in
// place for whoever answers it.
void Gazda::IntraInProiect(Model model, API_NotifyEventID eveniment) {
    if (proiect_deschis_) InchideProiectul();
    model_ = std::move(model);
    vedere_.Reseteaza();
    proiect_deschis_ = true;
    pasi_.clear();
    TrimiteEvenimentul(eveniment);
}

void Gazda::DeschideModelul(Model model) {
    if (!VerificaFirul("DeschideModelul")) return;
    IntraInProiect(std::move(model), APINotify_Open);
}

bool Gazda::DeschideProiectul(const platforma::TextLat& cale, std::string& eroare) {
    if (!VerificaFirul("DeschideProiectul")) return false;
    Model model;
    // The file is read into a local model, so a failed load leaves the open project as it is and
    // sends no Close.
    if (!IncarcaProiectul(cale, model, eroare)) return false;
    IntraInProiect(std::move(model), APINotify_Open);
    return true;
}

bool Gazda::SalveazaProiectul(const platforma::TextLat& cale, std::string& eroare) {
    if (!VerificaFirul("SalveazaProiectul")) return false;
    if (!proiect_deschis_) {
        eroare = "niciun proiect deschis";
        return false;
    }
    if (!simulata::SalveazaProiectul(cale, model_, eroare)) return false;
    // Path and name change only once the file is written. The name loses what follows its last
    // dot: "Casa.v2.pln" gives "Casa.v2", and a name without a dot stays whole.
    model_.proiect.cale = CaleaCompleta(cale);
    const auto nume = NumeleFisierului(cale);
    model_.proiect.nume = GS::UniString(nume.substr(0, nume.rfind(u'.')));
    return true;
}

void Gazda::ProiectNou(bool cu_resetare) {
    if (!VerificaFirul("ProiectNou")) return;
    IntraInProiect(simulata::ProiectNou(), cu_resetare ? APINotify_NewAndReset : APINotify_New);
}

void Gazda::InchideProiectul() {
    if (!VerificaFirul("InchideProiectul") || !proiect_deschis_) return;
    // Close is sent while the model and the open flag still stand, so a handler can still read the
    // project.
    TrimiteEvenimentul(APINotify_Close);
    proiect_deschis_ = false;
    model_ = Model();
    pasi_.clear();
}

void Gazda::Iesire() {
    if (!VerificaFirul("Iesire") || terminata_) return;
    // Set before the event, so that a second Iesire called while Quit is being handled returns at
    // once.
    terminata_ = true;
    TrimiteEvenimentul(APINotify_Quit);
    DescarcaAddOnul();
}

bool Gazda::Anuleaza() {
    if (!VerificaFirul("Anuleaza") || pasi_.empty() || adancime_ > 0 || in_pas_) return false;
    // Undo takes the model back, not the file it was last saved to.
    Proiect proiect = std::move(model_.proiect);
    // The kept model replaces the whole of model_, its path and name included; hence they are
    // taken out before this line and put back after it.
    model_ = std::move(pasi_.back().inainte);
    model_.proiect.cale = std::move(proiect.cale);
    model_.proiect.nume = std::move(proiect.nume);
    pasi_.pop_back();
    return true;
}

}  // namespace simulata
