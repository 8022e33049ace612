// The host's own actions on the project: open, new, close, save (as), undo and quit, with the project
// events they send.
#include "Simulata/Fisiere.hpp"
#include "Simulata/FormatProiect/FormatProiect.hpp"
#include "Simulata/Gazda/Gazda.hpp"

namespace simulata {

// The common way in for every open and new. The old project's APINotify_Close goes out first, and
// the new event goes last, so its handlers find the new model and a reset view.
void Gazda::IntraInProiect(Model model, API_NotifyEventID eveniment) {
    if (proiect_.Deschis()) InchideProiectul();
    proiect_.Deschide(std::move(model));
    vedere_.Reseteaza();
    TrimiteEvenimentul(eveniment);
}

void Gazda::DeschideModelul(Model model) {
    if (!VerificaFirul("DeschideModelul")) return;
    IntraInProiect(std::move(model), APINotify_Open);
}

bool Gazda::DeschideProiectul(const platforma::TextLat& cale, std::string& eroare) {
    if (!VerificaFirul("DeschideProiectul")) return false;
    Model model;
    // Read into a local model first: a file that fails to load leaves the current project open and
    // sends no event.
    if (!IncarcaProiectul(cale, model, eroare)) return false;
    IntraInProiect(std::move(model), APINotify_Open);
    return true;
}

bool Gazda::SalveazaProiectul(const platforma::TextLat& cale, std::string& eroare) {
    if (!VerificaFirul("SalveazaProiectul")) return false;
    if (!proiect_.Deschis()) {
        eroare = "niciun proiect deschis";
        return false;
    }
    // As the host does: a save, to the same file or another, is announced before and after it.
    TrimiteEvenimentul(APINotify_PreSave);
    // The qualifier is needed, since the method of the same name hides the free function inside
    // the class.
    if (!simulata::SalveazaProiectul(cale, proiect_.Modelul(), eroare)) return false;
    const auto nume = NumeleFisierului(cale);
    // Cuts at the last dot: "Casa.v2.pln" gives "Casa.v2", and a name without a dot stays whole
    // because rfind returns npos. Set before APINotify_Save, so handlers see the new name.
    proiect_.SalvatCa(CaleaCompleta(cale), GS::UniString(nume.substr(0, nume.rfind(u'.'))));
    TrimiteEvenimentul(APINotify_Save);
    return true;
}

void Gazda::ProiectNou(bool cu_resetare) {
    if (!VerificaFirul("ProiectNou")) return;
    IntraInProiect(simulata::ProiectNou(), cu_resetare ? APINotify_NewAndReset : APINotify_New);
}

void Gazda::InchideProiectul() {
    if (!VerificaFirul("InchideProiectul") || !proiect_.Deschis()) return;
    // Sent while the project is still open, so handlers can still read it.
    TrimiteEvenimentul(APINotify_Close);
    proiect_.Inchide();
}

void Gazda::Iesire() {
    if (!VerificaFirul("Iesire") || terminata_) return;
    // Set before the event, so a handler that calls Iesire again returns at once. The add-on is
    // unloaded only after it has heard APINotify_Quit.
    terminata_ = true;
    TrimiteEvenimentul(APINotify_Quit);
    DescarcaAddOnul();
}

bool Gazda::Anuleaza() {
    // Refused with false while a handler is running, so the project is not rolled back under it.
    if (!VerificaFirul("Anuleaza") || apeluri_.InTratare()) return false;
    return proiect_.Anuleaza();
}

bool Gazda::Reface() {
    if (!VerificaFirul("Reface") || apeluri_.InTratare()) return false;
    return proiect_.Reface();
}

}  // namespace simulata
