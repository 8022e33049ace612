#pragma once
// A button item, and the observers told when the user clicks it.
#include <vector>

#include "Api/DG/Item.hpp"

namespace DG {

class Button;

struct ButtonClickEvent {
    Button* sursa;
    Button* GetSource() const { return sursa; }
};

class ButtonItemObserver {
public:
    virtual ~ButtonItemObserver() = default;
    virtual void LaApasare(const ButtonClickEvent& eveniment) = 0;
};

class Button : public Item {
public:
    Button(ModalDialog& dialog, short element);
    ~Button() override;

    void Attach(ButtonItemObserver& observator);
    void Detach(ButtonItemObserver& observator);

private:
    friend class ModalDialog;
    void AnuntaApasarea();

    std::vector<ButtonItemObserver*> observatori_;
};

}  // namespace DG
