#pragma once
// One item of a dialog, by its number in the dialog resource (from 1); its text lives in the host.
#include "Api/GS/UniString.hpp"

namespace DG {

class ModalDialog;

class Item {
public:
    Item(ModalDialog& dialog, short element) : dialog_(dialog), element_(element) {}
    virtual ~Item() = default;
    Item(const Item&) = delete;
    Item& operator=(const Item&) = delete;

    short GetId() const { return element_; }
    ModalDialog& GetDialog() const { return dialog_; }
    // "" when the host has no such item.
    GS::UniString GetText() const;
    void SetText(const GS::UniString& text);

private:
    ModalDialog& dialog_;
    short element_;
};

}  // namespace DG
