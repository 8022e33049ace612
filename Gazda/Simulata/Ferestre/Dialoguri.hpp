#pragma once
// The dialog library's modal dialogs in the host: each dialog an add-on made from a DLG resource, the
// scripted user's queued actions for the dialogs to come, and the record of every dialog shown.
//
// When a dialog runs, the user plays the queued actions in order until the dialog closes: typing into a
// text field (cut to the field's length, as a real field takes it), clicking a button (the add-on hears
// the click), or closing the window (cancel). Actions left when it closes wait for the next dialog. With
// nothing queued the user closes the window.
#include <cstddef>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Simulata/JurnalMarginit.hpp"
#include "Api/GS/UniString.hpp"
#include "Api/Resurse.hpp"

namespace simulata {

enum class FelPasDialog { Scrie, Apasa, Inchide };

// One action of the scripted user in a modal dialog.
struct PasDialog {
    FelPasDialog fel = FelPasDialog::Inchide;
    short element = 0;   // the item typed into or clicked, from 1
    GS::UniString text;  // what is typed

    static PasDialog Scrie(short element, GS::UniString text) {
        return {FelPasDialog::Scrie, element, std::move(text)};
    }
    static PasDialog Apasa(short element) { return {FelPasDialog::Apasa, element, {}}; }
    static PasDialog Inchide() { return {}; }
};

// The dialog at one moment: its title and its items' texts, item 1 first.
struct VedereDialog {
    GS::UniString titlu;
    std::vector<GS::UniString> texte;
};

struct PasJucat {
    PasDialog pas;
    bool din_script = true;  // false: nothing was queued and the user closed the window
    bool nefolosit = false;  // the action does not fit the item it names (none, or of another kind): nothing happened
    VedereDialog dupa;       // the dialog after the action and the add-on's answer to it
};

// One showing of a modal dialog.
struct DialogInregistrat {
    short resursa = 0;
    std::string nume;                      // the resource's name
    std::vector<FelElementDialog> feluri;  // item kinds, item 1 first
    VedereDialog la_deschidere;
    std::vector<PasJucat> pasi;
    bool inchis = false;
    bool acceptat = false;

    // A password field: the host never shows its text.
    bool Mascat(short element) const;
};

enum class MomentDialog { Deschis, Pas, Inchis };

struct ElementDeDialog {
    FelElementDialog fel = FelElementDialog::TextStatic;
    GS::UniString text;
    int lungime_maxima = 0;  // text fields: UTF-16 units, 0 for no limit
    bool CampDeText() const { return fel == FelElementDialog::CampText || fel == FelElementDialog::CampParola; }
};

// A dialog an add-on made and has not destroyed yet.
struct DialogViu {
    short resursa = 0;
    std::string nume;
    GS::UniString titlu;
    std::vector<ElementDeDialog> elemente;  // item 1 first
    bool ruleaza = false;
    std::optional<bool> inchidere;  // the close the add-on asked for while it runs: accept or cancel

    ElementDeDialog* Element(short element);
    VedereDialog Vedere() const;
};

// The dialogs kept, as the alerts are: a look needs those of the step under way; the rest is history.
inline constexpr std::size_t kDialoguriPastrate = 256;

class Dialoguri {
public:
    // Told when a dialog opens, at each action the user played, and when it closes.
    using Observator = std::function<void(const DialogInregistrat&, MomentDialog)>;

    // A dialog made from the resource; its number, never 0.
    short Creeaza(const ResursaDialog& resursa);
    DialogViu* Gaseste(short id);
    void Distruge(short id) { vii_.erase(id); }
    std::size_t Vii() const { return vii_.size(); }

    void AdaugaPas(PasDialog pas) { pasi_.push_back(std::move(pas)); }
    std::optional<PasDialog> UrmatorulPas();
    std::size_t PasiRamasi() const { return pasi_.size(); }

    // A new record for the dialog that starts to run; its number in Inregistrate.
    std::size_t Deschide(const DialogViu& dialog);
    // The record of that number; nullptr once dropped (the record keeps the last kDialoguriPastrate).
    DialogInregistrat* Inregistrarea(std::size_t numar) { return inregistrate_.Intrarea(numar); }
    const JurnalMarginit<DialogInregistrat>& Inregistrate() const { return inregistrate_; }
    void Observa(Observator observator) { observator_ = std::move(observator); }
    void Anunta(std::size_t numar, MomentDialog moment) const {
        if (const DialogInregistrat* inregistrare = inregistrate_.Intrarea(numar); observator_ && inregistrare)
            observator_(*inregistrare, moment);
    }

private:
    std::map<short, DialogViu> vii_;
    short ultimul_id_ = 0;
    std::deque<PasDialog> pasi_;
    JurnalMarginit<DialogInregistrat> inregistrate_{kDialoguriPastrate};
    Observator observator_;
};

}  // namespace simulata
