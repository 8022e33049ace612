// The dialog library's modal dialogs, run by the scripted user.
#include "Simulata/Ferestre/OperatiiDialoguri.hpp"
#include "text/Text.hpp"

namespace simulata {

namespace {

// Plays one action of the user in the running dialog; false when it does not fit the item it names.
// A click is handed to the add-on through `apasa`.
template <typename Apasa>
bool Joaca(DialogViu& dialog, const PasDialog& pas, Apasa&& apasa) {
    // Handled before the item lookup because closing needs no item, so pas.element is not read on
    // this path.
    if (pas.fel == FelPasDialog::Inchide) {
        dialog.inchidere = false;  // the window's close box answers as cancel
        return true;
    }
    // An item the dialog does not have ends the step with false, and DGRuleazaModal records it as
    // nefolosit; the run itself goes on.
    ElementDeDialog* element = dialog.Element(pas.element);
    if (element == nullptr) return false;
    if (pas.fel == FelPasDialog::Scrie) {
        if (!element->CampDeText()) return false;
        // A field takes no more than its length, and never half a character.
        element->text = element->lungime_maxima > 0
                            ? GS::UniString(platforma::TaieUtf16(pas.text.Unitati(),
                                                                 static_cast<std::size_t>(element->lungime_maxima)))
                            : pas.text;
        return true;
    }
    // Whatever is neither a close nor a typing counts as a click, and only buttons take one.
    if (element->fel != FelElementDialog::Buton) return false;
    // The add-on's handler runs inside this call, so a close it asks for is already in
    // dialog.inchidere on return. The step counts as used even when the handler changes nothing.
    apasa();
    return true;
}

}  // namespace

GSErrCode OperatiiDialoguri::DGCreeazaDialogul(API_Token, const ResurseModul* modul, short resursa, short* dialog) {
    if (modul == nullptr || dialog == nullptr) return api::kParametriGresiti;
    const ResursaDialog* gasita = RS::GasesteDialogul(*modul, resursa);
    if (gasita == nullptr) return api::kIdGresit;
    *dialog = dialoguri.Creeaza(*gasita);
    return NoError;
}

GSErrCode OperatiiDialoguri::DGSeteazaTitlul(API_Token, short dialog, const GS::UniString* titlu) {
    if (titlu == nullptr) return api::kParametriGresiti;
    DialogViu* viu = dialoguri.Gaseste(dialog);
    if (viu == nullptr) return api::kIdGresit;
    viu->titlu = *titlu;
    return NoError;
}

GSErrCode OperatiiDialoguri::DGSeteazaTextul(API_Token, short dialog, short element, const GS::UniString* text) {
    if (text == nullptr) return api::kParametriGresiti;
    DialogViu* viu = dialoguri.Gaseste(dialog);
    // An unknown dialog and an unknown item both end as a null item, so the caller gets the same
    // kIdGresit for either.
    ElementDeDialog* gasit = viu == nullptr ? nullptr : viu->Element(element);
    if (gasit == nullptr) return api::kIdGresit;
    gasit->text = *text;
    return NoError;
}

GSErrCode OperatiiDialoguri::DGCitesteTextul(API_Token, short dialog, short element, GS::UniString* text) {
    if (text == nullptr) return api::kParametriGresiti;
    DialogViu* viu = dialoguri.Gaseste(dialog);
    const ElementDeDialog* gasit = viu == nullptr ? nullptr : viu->Element(element);
    if (gasit == nullptr) return api::kIdGresit;
    *text = gasit->text;
    return NoError;
}

// Runs the dialog inside this call: each turn plays one step, records it and announces it, until
// the close box or DGCereInchiderea leaves an answer in viu->inchidere.
GSErrCode OperatiiDialoguri::DGRuleazaModal(API_Token, short dialog, const DGTratareDialog* tratare,
                                           bool* acceptat) {
    if (tratare == nullptr || tratare->LaApasare == nullptr || acceptat == nullptr) return api::kParametriGresiti;
    DialogViu* viu = dialoguri.Gaseste(dialog);
    if (viu == nullptr) return api::kIdGresit;
    // A handler cannot run its own dialog again from a click: the inner loop would share ruleaza
    // and inchidere with the outer one.
    if (viu->ruleaza) return api::kRefuzat;
    viu->ruleaza = true;
    // Starting with no answer makes the loop play at least one step.
    viu->inchidere.reset();

    // The record goes by its index: a dialog the add-on opens from a click adds records of its own.
    const std::size_t index = dialoguri.Deschide(*viu);
    dialoguri.Anunta(index, MomentDialog::Deschis);
    // The test is whether there is an answer, not what it says: false (cancel) ends the loop just
    // as true does.
    while (!viu->inchidere) {
        PasJucat jucat;
        if (auto pas = dialoguri.UrmatorulPas()) {
            jucat.pas = std::move(*pas);
        } else {
            // With no step left in the script, the default-made step is played and marked as not
            // coming from it.
            jucat.din_script = false;
        }
        // Joaca answers true for a step that fitted, hence the negation.
        jucat.nefolosit = !Joaca(*viu, jucat.pas, [&] {
            apeluri.Cheama([&] {
                tratare->LaApasare(tratare->context, dialog, jucat.pas.element);
                // The handler's own outcome is not passed on; the wrapper reports NoError once it
                // returns.
                return NoError;
            });
        });
        // Taken after the step was played, so the record shows the dialog with what the click or
        // the typing changed.
        jucat.dupa = viu->Vedere();
        // Looked up again on each turn, since a handler that opened another dialog may have added
        // records, which could move this one.
        if (DialogInregistrat* inregistrare = dialoguri.Inregistrarea(index))
            inregistrare->pasi.push_back(std::move(jucat));
        dialoguri.Anunta(index, MomentDialog::Pas);
    }

    *acceptat = *viu->inchidere;
    if (DialogInregistrat* inregistrare = dialoguri.Inregistrarea(index)) {
        inregistrare->inchis = true;
        inregistrare->acceptat = *acceptat;
    }
    // Cleared before the closing is announced; from here on the dialog can be run again or
    // destroyed.
    viu->ruleaza = false;
    viu->inchidere.reset();
    dialoguri.Anunta(index, MomentDialog::Inchis);
    return NoError;
}

// Only leaves the answer; the dialog closes when the handler returns and the loop in
// DGRuleazaModal tests it. A second call during the same click replaces the first answer.
GSErrCode OperatiiDialoguri::DGCereInchiderea(API_Token, short dialog, bool accepta) {
    DialogViu* viu = dialoguri.Gaseste(dialog);
    if (viu == nullptr) return api::kIdGresit;
    if (!viu->ruleaza) return api::kRefuzat;
    viu->inchidere = accepta;
    return NoError;
}

GSErrCode OperatiiDialoguri::DGDistrugeDialogul(API_Token, short dialog) {
    const DialogViu* viu = dialoguri.Gaseste(dialog);
    if (viu == nullptr) return api::kIdGresit;
    // DGRuleazaModal holds a pointer to this dialog for its whole loop, so a handler may not
    // destroy it from a click.
    if (viu->ruleaza) return api::kRefuzat;
    dialoguri.Distruge(dialog);
    return NoError;
}

}  // namespace simulata
