#pragma once
// The host's own modal dialogs that some operations raise (a warning, a question about stories) and wait on
// for a click: a test arms one for the next call of an operation; that call then shows the dialog as windows
// of the system (a top-level window with a text and its buttons) and stays inside until one of its buttons is
// pressed or the test's limit passes. On Linux the windows are the stand-in's window system; the Windows build
// of the stand-in has no such dialogs.
#include <chrono>
#include <cstddef>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "Operatii.hpp"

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
    // The next call of `operatie` shows `dialog` and waits at most `limita` (real time) for a button.
    void Arma(api::IdOperatie operatie, DialogGazdei dialog, std::chrono::milliseconds limita);
    // At the start of a call of `operatie`, on the main thread: shows the dialog armed for it, if any, and waits.
    // NoError when none was armed or a button was pressed; kAnulat when nobody pressed one in time (the call
    // then does nothing).
    GSErrCode InainteDe(api::IdOperatie operatie);
    std::vector<DialogGazdeiAratat> Aratate() const;
    std::size_t Armate() const;
    void Observa(std::function<void(const DialogGazdeiAratat&)> observator);

private:
    struct Armat {
        api::IdOperatie operatie;
        DialogGazdei dialog;
        std::chrono::milliseconds limita;
    };
    mutable std::mutex mutex_;
    std::vector<Armat> armate_;
    std::vector<DialogGazdeiAratat> aratate_;
    std::function<void(const DialogGazdeiAratat&)> observator_;
};

}  // namespace simulata
