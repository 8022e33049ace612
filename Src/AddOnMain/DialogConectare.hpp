#pragma once
// The modal dialog in which the user pastes the service's access key. It closes with accept only for a
// key of the right form (then kept in Cheia()); a key of another form keeps it open with an error line.
// The key field is masked and its text is never logged or shown. Main thread.
#include <string>

#include "Api/DG/Button.hpp"
#include "Api/DG/ModalDialog.hpp"
#include "Api/DG/TextEdit.hpp"

class DialogConectare : public DG::ModalDialog, public DG::ButtonItemObserver {
public:
    DialogConectare();
    ~DialogConectare() override;

    // The accepted key, "" until the dialog is accepted.
    const std::string& Cheia() const { return cheie_; }

protected:
    void LaApasare(const DG::ButtonClickEvent& eveniment) override;

private:
    DG::Button conectare_;
    DG::Button renunta_;
    DG::TextEdit camp_cheie_;
    DG::LeftText eroare_;
    std::string cheie_;
};
