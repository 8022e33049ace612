/*
 * Ties a button to its dialog for the button's whole life and passes clicks to the observers in
 * the order they attached. The dialog keeps a plain pointer to the button, which the destructor
 * takes out, so the dialog must outlive it.
 */
#include "Api/DG/Button.hpp"

#include <algorithm>

#include "Api/DG/ModalDialog.hpp"

namespace DG {

Button::Button(ModalDialog& dialog, short element) : Item(dialog, element) { dialog.Inregistreaza(*this); }

Button::~Button() { GetDialog().Scoate(*this); }

void Button::Attach(ButtonItemObserver& observator) {
    // Attaching the same observer twice still gives it one call per click.
    if (std::find(observatori_.begin(), observatori_.end(), &observator) == observatori_.end()) {
        observatori_.push_back(&observator);
    }
}

void Button::Detach(ButtonItemObserver& observator) { std::erase(observatori_, &observator); }

void Button::AnuntaApasarea() {
    // A copy: an observer may detach itself while it is told.
    const std::vector<ButtonItemObserver*> observatori = observatori_;
    const ButtonClickEvent eveniment{this};
    for (ButtonItemObserver* observator : observatori) observator->LaApasare(eveniment);
}

}  // namespace DG
