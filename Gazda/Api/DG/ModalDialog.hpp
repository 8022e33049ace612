#pragma once
// A modal dialog of the dialog library, built from a DLG resource of a resource module. Invoke shows it
// and returns when a close request ends it; while it runs, clicks reach the observers of its buttons.
// A dialog the host refused to make stays empty: Invoke answers false and item calls change nothing.
#include <vector>

#include "Api/GS/UniString.hpp"
#include "Api/Resurse.hpp"

namespace DG {

class Button;

class ModalDialog {
public:
    enum ModalResponse { Accept, Cancel };

    ModalDialog(const ResurseModul& modul, short resursa);
    virtual ~ModalDialog();
    ModalDialog(const ModalDialog&) = delete;
    ModalDialog& operator=(const ModalDialog&) = delete;

    void SetTitle(const GS::UniString& titlu);
    // Shows the dialog modally; true when it was closed with Accept.
    bool Invoke();
    // Ends the running dialog with this answer once the current notification returns.
    void PostCloseRequest(ModalResponse raspuns);
    // The host's number of the dialog, 0 when it was not made.
    short GetId() const { return id_; }

private:
    friend class Button;
    void Inregistreaza(Button& buton);
    void Scoate(Button& buton);
    // The host's click callback; `context` is the dialog.
    static void LaApasare(void* context, short dialog, short element);

    short id_ = 0;
    std::vector<Button*> butoane_;
};

}  // namespace DG
