/*
 * Presses a named button in one dialog of this process while a blocking host call waits on it. The
 * constructor stores the texts and starts a watcher, which looks through the top-level windows at
 * intervals until it has posted a click, is told to stop or runs out of passes. Guard and watcher
 * share one state object, whose two atomic flags carry the stop request one way and the result the
 * other.
 */
#include "modelare/motor/PazaDialog.hpp"

#include "jurnal/Jurnal.hpp"
#include "modelare/motor/Paznici.hpp"
#include "platforma/FerestreleSistemului.hpp"

namespace modelare {

namespace {

constexpr int kTreceri = 600;  // about 60 s of looks
constexpr std::chrono::milliseconds kPauza{100};

struct CautareButon {
    const PazaDialog::Stare& stare;
    bool text_gasit = false;
    platforma::FereastraSistem buton = 0;
};

// For each child window of a candidate dialog: the text and the button.
bool CautaButonulDialogului(platforma::FereastraSistem copil, CautareButon& cautare) {
    const platforma::TextLat clasa = platforma::ClasaFerestrei(copil, 63);
    const platforma::TextLat text = platforma::TextulFerestrei(copil, 1023);
    if (text.find(cautare.stare.text_cautat) != platforma::TextLat::npos) cautare.text_gasit = true;
    if (ClasaDeButon(clasa) && text == cautare.stare.eticheta_buton) cautare.buton = copil;  // the last one wins
    return true;
}

// For each top-level window: false (stop) once the dialog's button was clicked.
bool CautaFereastraDialogului(platforma::FereastraSistem fereastra, PazaDialog::Stare& stare) {
    if (!platforma::FereastraProcesului(fereastra) || !platforma::FereastraVizibila(fereastra)) return true;
    if (platforma::TextulFerestrei(fereastra, 127) != stare.titlu_fereastra) return true;
    CautareButon cautare{stare};
    platforma::EnumeraCopiii(fereastra,
                             [&](platforma::FereastraSistem copil) { return CautaButonulDialogului(copil, cautare); });
    // Title, text and button must all match, so another window with the same title but a different
    // message is left alone.
    if (!cautare.text_gasit || cautare.buton == 0) return true;
    // Set before the click is posted: once the dialog closes and the host call returns, Inchis() already says so.
    stare.inchis.exchange(true);
    // A click that could not be posted takes the flag back, and the next pass, about 100 ms later,
    // tries again.
    if (!platforma::PosteazaClicPeButon(cautare.buton)) {
        stare.inchis.exchange(false);
        return true;
    }
    return false;
}

void PazesteDialogul(const std::shared_ptr<PazaDialog::Stare>& stare) {
    for (int trecere = 0; trecere < kTreceri; ++trecere) {
        if (stare->opreste.load() || PazniciiSeOpresc()) return;
        platforma::EnumeraFerestrele(
            [&](platforma::FereastraSistem fereastra) { return CautaFereastraDialogului(fereastra, *stare); });
        if (stare->inchis.load()) {
            legatura::ScrieInJurnal("modelare: dialogul lui Archicad cu \"" + TextPentruJurnal(stare->text_cautat) +
                                    "\" inchis automat");
            return;
        }
        if (!DoarmePaznicul(kPauza, &stare->opreste)) return;
    }
}

}  // namespace

PazaDialog::PazaDialog(const char16_t* titlu, const char16_t* text, const char16_t* buton)
    : stare_(std::make_shared<Stare>()) {
    // The texts are complete before the watcher starts and do not change afterwards, so it reads
    // them without a lock.
    stare_->titlu_fereastra = titlu != nullptr ? titlu : u"";
    stare_->text_cautat = text != nullptr ? text : u"";
    stare_->eticheta_buton = buton != nullptr ? buton : u"";
    // The lambda holds its own shared_ptr because the destructor does not wait, so the watcher may
    // outlive the guard.
    PornestePaznicul([stare = stare_] { PazesteDialogul(stare); });
}

PazaDialog::~PazaDialog() {
    // The flag is set before the wake-up, so a watcher roused from its pause finds it and ends.
    stare_->opreste.exchange(true);
    TrezestePaznicii();
}

bool PazaDialog::Inchis() const { return stare_->inchis.load(); }

}  // namespace modelare
