/*
 * Live dialogs are made from resources and looked up by number, while the scripted user's actions
 * wait in a queue and are taken oldest first. When a dialog starts to run, its state is copied
 * into a bounded record, so the history does not depend on the live dialog still existing.
 */
#include "Simulata/Ferestre/Dialoguri.hpp"

#include "Simulata/Ferestre/NumereLibere.hpp"

namespace simulata {

bool DialogInregistrat::Mascat(short element) const {
    return element >= 1 && static_cast<std::size_t>(element) <= feluri.size() &&
           feluri[static_cast<std::size_t>(element) - 1] == FelElementDialog::CampParola;
}

// The pointer leads into the dialog's own item list, so it must not outlive the dialog or a change
// in the number of items.
ElementDeDialog* DialogViu::Element(short element) {
    if (element < 1 || static_cast<std::size_t>(element) > elemente.size()) return nullptr;
    return &elemente[static_cast<std::size_t>(element) - 1];
}

VedereDialog DialogViu::Vedere() const {
    VedereDialog vedere{titlu, {}};
    for (const auto& element : elemente) vedere.texte.push_back(element.text);
    return vedere;
}

short Dialoguri::Creeaza(const ResursaDialog& resursa) {
    // The search goes on from the last number given: with 1 and 2 made and 2 destroyed, the next
    // dialog is 3.
    const short id = UrmatorulNumarLiber(vii_, ultimul_id_, kPrimulDialog, kUltimulDialog);

    DialogViu dialog;
    dialog.resursa = resursa.id;
    dialog.nume = resursa.nume != nullptr ? resursa.nume : "";
    dialog.titlu = GS::UniString::DinUtf8(resursa.titlu != nullptr ? resursa.titlu : "");
    for (const auto& element : resursa.elemente) {
        dialog.elemente.push_back(
            {element.fel, GS::UniString::DinUtf8(element.text != nullptr ? element.text : ""), element.lungime_maxima});
    }
    vii_.emplace(id, std::move(dialog));
    return id;
}

DialogViu* Dialoguri::Gaseste(short id) {
    const auto gasit = vii_.find(id);
    return gasit == vii_.end() ? nullptr : &gasit->second;
}

std::optional<PasDialog> Dialoguri::UrmatorulPas() {
    if (pasi_.empty()) return std::nullopt;
    PasDialog pas = std::move(pasi_.front());
    pasi_.pop_front();
    return pas;
}

std::size_t Dialoguri::Deschide(const DialogViu& dialog) {
    DialogInregistrat inregistrare;
    inregistrare.resursa = dialog.resursa;
    inregistrare.nume = dialog.nume;
    for (const auto& element : dialog.elemente) inregistrare.feluri.push_back(element.fel);
    // Texts are copied as they stand now; later typing does not alter the opening view.
    inregistrare.la_deschidere = dialog.Vedere();
    return inregistrate_.Adauga(std::move(inregistrare));
}

}  // namespace simulata
