/*
 * Runs the key dialog: the constructor binds the resource's items to members and observes the two
 * buttons, and LaApasare decides on each click whether to close. The key reaches cheie_ only after
 * trimming and VerificaFormaCheii, just before the accept request; on cancel cheie_ stays empty.
 */
#include "AddOnMain/DialogConectare.hpp"

#include "AddOnMain/FormaCheii.hpp"
#include "Resources/Identitate.hpp"
#include "Resources/ResurseleAddOnului.hpp"

namespace {

// The items of the dialog resource.
constexpr short kConectare = 1;
constexpr short kRenunta = 2;
// Items are numbered from 1 in the order of kElementeConectare; number 3 is the explanatory text,
// which has no member here.
constexpr short kCampulCheii = 4;
constexpr short kEroarea = 5;

// Blanks and tabs that come with a pasted key go: first at the end, then at the start.
std::string FaraSpatiiLaCapete(std::string text) {
    constexpr char kSpatii[] = " \t";
    // For a text of blanks alone find_last_not_of gives npos, and npos + 1 wraps to 0, so
    // everything is erased; the next line then works on an empty string.
    text.erase(text.find_last_not_of(kSpatii) + 1);
    text.erase(0, text.find_first_not_of(kSpatii));
    return text;
}

}  // namespace

DialogConectare::DialogConectare()
    : DG::ModalDialog(resurse::ResurseleAddOnului(), resurse::kDialogConectare),
      conectare_(*this, kConectare),
      renunta_(*this, kRenunta),
      camp_cheie_(*this, kCampulCheii),
      eroare_(*this, kEroarea) {
    SetTitle(GS::UniString::DinUtf8(std::string("KERVO ") + kVersiuneAddOn + " - conectare la Kervo-ai"));
    conectare_.Attach(*this);
    renunta_.Attach(*this);
}

DialogConectare::~DialogConectare() {
    conectare_.Detach(*this);
    renunta_.Detach(*this);
}

void DialogConectare::LaApasare(const DG::ButtonClickEvent& eveniment) {
    if (eveniment.GetSource() == &renunta_) {
        PostCloseRequest(Cancel);
        return;
    }
    std::string text = FaraSpatiiLaCapete(camp_cheie_.GetText().InUtf8());
    if (VerificaFormaCheii(text)) {
        cheie_ = std::move(text);
        PostCloseRequest(Accept);
        return;
    }
    eroare_.SetText(GS::UniString::DinUtf8(std::string("Cheia arata altfel: incepe cu ") + kPrefixulCheii +
                                              " si o gasesti in " + kPortalulContului + "."));
}
