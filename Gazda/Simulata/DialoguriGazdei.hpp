#pragma once
// The host's own modal dialogs that some operations raise (a warning, a question about stories) and wait on
// for a click: a test arms one for the next call of an operation; that call then shows the dialog as windows
// of the system (a top-level window with a text and its buttons) and stays inside until one of its buttons is
// pressed or the test's limit passes. The host also raises some of itself (Arata), which close as cancelled when
// nobody answers them in time. On Linux the windows are the stand-in's window system; the Windows build
// of the stand-in has no such dialogs.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "Api/Operatii.hpp"

namespace simulata {

struct DialogGazdei {
    std::u16string titlu;                  // "Warning!"
    std::u16string text;                   // the message, one static text inside
    std::vector<std::u16string> butoane;   // the buttons' captions, left to right
    std::string clasa_butoanelor = "Button";
    bool vizibil = true;
};

struct DialogGazdeiAratat {
    api::IdOperatie operatie{};
    DialogGazdei dialog;
    std::optional<std::u16string> apasat;  // the caption of the button pressed; none: nobody pressed one in time
};

class DialoguriGazdei {
public:
    // How long a dialog the host raises of itself waits for a button before it closes as cancelled: long enough
    // for a guard's watcher, short enough that a missing guard shows as a failure, not as a hang.
    static constexpr std::chrono::milliseconds kLimitaImplicita{3000};

    // Shows `dialog` now, during a call of `operatie`, and waits at most the limit (PuneLimita) for a button:
    // the caption of the one pressed, none when the dialog closed by itself. Journaled as the armed ones are.
    std::optional<std::u16string> Arata(api::IdOperatie operatie, DialogGazdei dialog);
    void PuneLimita(std::chrono::milliseconds limita);

    // The next call of `operatie` shows `dialog` and waits at most `limita` (real time) for a button.
    void Arma(api::IdOperatie operatie, DialogGazdei dialog, std::chrono::milliseconds limita);
    // At the start of a call of `operatie`, on the main thread: shows the dialog armed for it, if any, and waits.
    // NoError when none was armed or a button was pressed; kAnulat when nobody pressed one in time (the call
    // then does nothing).
    GSErrCode InainteDe(api::IdOperatie operatie);
    // The host's question before it works on elements of a story other than the one in view ("unseen
    // Stories"): asked once per undo step, once the user pressed Continue. Off until a test or the program
    // turns it on (`limita`: how long the host waits for a button; none turns it off).
    void IntreabaDeEtajeNevazute(std::optional<std::chrono::milliseconds> limita);
    // Shows that question as a call of `operatie` in the undo step `pas` (Proiectul::PasiIncepute), when it is
    // on and was not answered in that step; NoError when not shown or Continue was pressed, else kAnulat.
    GSErrCode EtajeNevazute(api::IdOperatie operatie, std::uint64_t pas);
    std::vector<DialogGazdeiAratat> Aratate() const;
    std::size_t Armate() const;
    void Observa(std::function<void(const DialogGazdeiAratat&)> observator);

private:
    struct Armat {
        api::IdOperatie operatie;
        DialogGazdei dialog;
        std::chrono::milliseconds limita;
    };
    GSErrCode ArataSiAsteapta(DialogGazdeiAratat aratat, std::chrono::milliseconds limita);

    mutable std::mutex mutex_;
    std::optional<std::chrono::milliseconds> etaje_nevazute_;
    std::optional<std::uint64_t> pas_continuat_;  // the undo step in which Continue was pressed
    std::vector<Armat> armate_;
    std::vector<DialogGazdeiAratat> aratate_;
    std::function<void(const DialogGazdeiAratat&)> observator_;
    std::chrono::milliseconds limita_ = kLimitaImplicita;

    void Jurnalizeaza(const DialogGazdeiAratat& aratat);
};

}  // namespace simulata
