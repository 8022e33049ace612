// The host-dialog guards on the system's own windows: a real modal dialog, made by the test from a template
// and run on this thread as the host runs its own, is pressed by the guard's watcher; a dialog with another
// title is left alone (it ends by its own timer).
#include <gtest/gtest.h>
#include <windows.h>

#include <cstring>
#include <string>
#include <vector>

#include "modelare/motor/PazaDialog.hpp"
#include "modelare/motor/PazaEtajelor.hpp"
#include "modelare/motor/Paznici.hpp"

namespace {

constexpr INT_PTR kExpirat = -2;
constexpr UINT_PTR kCeas = 1;

// The bytes of a dialog template: the dialog, then a static text and a push button (IDOK), each on a DWORD.
class Sablon {
public:
    Sablon(const std::wstring& titlu, const std::wstring& text, const std::wstring& buton) {
        DLGTEMPLATE dialog{};
        dialog.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | WS_VISIBLE;
        dialog.cdit = 2;
        dialog.cx = 200;
        dialog.cy = 80;
        Pune(&dialog, sizeof dialog);
        Cuvant(0);  // no menu
        Cuvant(0);  // the dialog class
        Text(titlu);
        Element(SS_LEFT | WS_CHILD | WS_VISIBLE, 10, 10, 180, 20, 0xFFFF, 0x0082, text);
        Element(BS_DEFPUSHBUTTON | WS_CHILD | WS_VISIBLE | WS_TABSTOP, 70, 50, 60, 14, IDOK, 0x0080, buton);
    }
    const DLGTEMPLATE* Date() const { return reinterpret_cast<const DLGTEMPLATE*>(octeti_.data()); }

private:
    void Pune(const void* date, std::size_t marime) {
        const auto* p = static_cast<const unsigned char*>(date);
        octeti_.insert(octeti_.end(), p, p + marime);
    }
    void Cuvant(WORD valoare) { Pune(&valoare, sizeof valoare); }
    void Text(const std::wstring& text) { Pune(text.c_str(), (text.size() + 1) * sizeof(wchar_t)); }
    void Element(DWORD stil, short x, short y, short cx, short cy, WORD id, WORD clasa, const std::wstring& text) {
        while (octeti_.size() % 4 != 0) octeti_.push_back(0);
        DLGITEMTEMPLATE element{};
        element.style = stil;
        element.x = x;
        element.y = y;
        element.cx = cx;
        element.cy = cy;
        element.id = id;
        Pune(&element, sizeof element);
        Cuvant(0xFFFF);
        Cuvant(clasa);
        Text(text);
        Cuvant(0);  // no creation data
    }
    std::vector<unsigned char> octeti_;
};

INT_PTR CALLBACK Procedura(HWND dialog, UINT mesaj, WPARAM w, LPARAM l) {
    switch (mesaj) {
        case WM_INITDIALOG: SetTimer(dialog, kCeas, static_cast<UINT>(l), nullptr); return TRUE;
        case WM_COMMAND:
            if (LOWORD(w) == IDOK) EndDialog(dialog, IDOK);
            return TRUE;
        case WM_TIMER: EndDialog(dialog, kExpirat); return TRUE;
        default: return FALSE;
    }
}

// Runs the dialog modally on this thread, as the host does inside its call: IDOK once its button is pressed,
// kExpirat when nobody pressed it within `milisecunde`.
INT_PTR DialogModal(const std::wstring& titlu, const std::wstring& text, const std::wstring& buton,
                    UINT milisecunde) {
    const Sablon sablon(titlu, text, buton);
    const INT_PTR rezultat = DialogBoxIndirectParamW(GetModuleHandleW(nullptr), sablon.Date(), nullptr, Procedura,
                                                     static_cast<LPARAM>(milisecunde));
    if (rezultat == -1) ADD_FAILURE() << "the dialog could not be made, error " << GetLastError();
    return rezultat;
}

TEST(PazaDialogWindows, DialogulModalEsteApasatDePaza) {
    modelare::PazaDialog paza(u"Warning!", u"No closed polygon", u"OK");
    EXPECT_EQ(DialogModal(L"Warning!", L"No closed polygon", L"OK", 20000), IDOK);
    EXPECT_TRUE(paza.Inchis());
}

TEST(PazaDialogWindows, TitlulInAltCazNuEsteApasat) {
    {
        modelare::PazaDialog paza(u"Warning!", u"No closed polygon", u"OK");
        EXPECT_EQ(DialogModal(L"warning!", L"No closed polygon", L"OK", 700), kExpirat);
        EXPECT_FALSE(paza.Inchis());
    }
    EXPECT_TRUE(modelare::OpresteTotiPaznicii());
}

TEST(PazaDialogWindows, PazaEtajelorApasaContinue) {
    modelare::PornestePazaEtajelor();
    EXPECT_EQ(DialogModal(L"Information", L"Some elements are on unseen Stories.", L"Continue", 20000), IDOK);
    EXPECT_TRUE(modelare::OpresteTotiPaznicii());
    EXPECT_FALSE(modelare::PazaEtajelorActiva.load());
}

}  // namespace
