#pragma once
// A guard for one dialog of the host that a blocking host call may raise and wait on (the zone makers' "No
// closed polygon" warning): while the guard lives, a watcher thread looks for the dialog among the windows of
// this process and presses its button. Construct it just before the host call, make the call, then read
// Inchis(). Main thread.
#include <atomic>
#include <memory>
#include <string>

namespace modelare {

class PazaDialog {
public:
    // Shared by the guard and its watcher; it lives until the later of the two lets go.
    struct Stare {
        std::u16string titlu_fereastra;  // the dialog window's exact title
        std::u16string text_cautat;      // a text that one child window of the dialog contains
        std::u16string eticheta_buton;   // the exact caption of the button to press
        std::atomic<bool> opreste{false};  // the guard went: the watcher ends
        std::atomic<bool> inchis{false};   // the watcher pressed the button
    };

    // Zero-terminated UTF-16 texts. Starts the watcher; throws std::system_error when its thread cannot start.
    PazaDialog(const char16_t* titlu, const char16_t* text, const char16_t* buton);
    // Tells the watcher to end; does not wait for it.
    ~PazaDialog();
    PazaDialog(const PazaDialog&) = delete;
    PazaDialog& operator=(const PazaDialog&) = delete;

    // True once the watcher pressed the dialog's button.
    bool Inchis() const;

private:
    std::shared_ptr<Stare> stare_;
};

}  // namespace modelare
