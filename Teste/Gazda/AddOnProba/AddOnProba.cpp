/*
 * A small add-on whose entry points, menu handler, service handler and event handler turn each
 * call from the host into a record that tests can read. Control comes in through
 * SetImportedFuncAddrs, which stores the host's function table that the api calls rely on, and
 * GetExportedFuncAddrs, which hands out the four entry points. RegisterInterface declares the menu
 * and the service, and Initialize attaches their handlers under the same numbers. The settings,
 * the observations and the two hooks are globals of this file, reached by tests through reference
 * accessors, so they outlive a single load until ReseteazaProba clears them.
 */
#include "Gazda/AddOnProba/AddOnProba.hpp"

#include <cstdio>
#include <string>

#include "Api/ApelClicuri.hpp"
#include "Api/ApelEtaje.hpp"
#include "Api/ApelMemorie.hpp"
#include "Api/ApelMeniuri.hpp"
#include "Api/ApelServicii.hpp"
#include "Api/DG/Alerta.hpp"
#include "Api/DG/Button.hpp"
#include "Api/DG/ModalDialog.hpp"
#include "Api/DG/TextEdit.hpp"
#include "jurnal/Jurnal.hpp"

namespace proba {

namespace {

constexpr const char* kNumeTexte[] = {"Proba", "Add-on de proba al gazdei"};
// The first text is the menu's title and the rest are its rows in order, so text 2 is row 1. The
// order must match the cases in LaMeniul.
constexpr const char* kMeniuTexte[] = {"Proba", "Intreaba^ES^E3", "Cheama serviciul^ES", "Schimba randul^ES",
                                       "Etaje^ES", "Dialog^ES", "Clic^ES"};
constexpr ResursaTexte kTexte[] = {{32000, kNumeTexte}, {kMeniu, kMeniuTexte}};
// The position in this array, counted from 1, is the item number DialogProba binds its members to.
// Moving a row here means changing the numbers there.
constexpr ElementDialog kElemente[] = {
    {FelElementDialog::Buton, 200, 100, 80, 23, "OK", 0},
    {FelElementDialog::Buton, 110, 100, 80, 23, "Renunta", 0},
    {FelElementDialog::CampText, 10, 10, 270, 23, "", 5},
    {FelElementDialog::CampParola, 10, 40, 270, 23, "", 255},
    {FelElementDialog::TextStatic, 10, 70, 270, 23, "", 0},
};
constexpr ResursaDialog kDialoguri[] = {{kDialog, "DLG_Proba", "Proba", 40, 40, 290, 130, kElemente}};
constexpr ResursaMdid kMdid[] = {{RS::kResursaMdid, kModul.developerID, kModul.localID}};
// GetExportedFuncAddrs gives the host a pointer to this object, which stays valid because it and
// the arrays it refers to have static storage.
constexpr ResurseModul kResurse{kTexte, kDialoguri, kMdid};

Setari setari;
Observatii observatii;
std::function<GSErrCode(short)> la_meniu;
std::function<GSErrCode()> la_serviciu;

void Scrie(const std::string& text) { legatura::ScrieInJurnal("proba: " + text); }

class DialogProba : public DG::ModalDialog, public DG::ButtonItemObserver {
public:
    DialogProba() : DG::ModalDialog(kResurse, kDialog), ok_(*this, 1), renunta_(*this, 2) {
        SetTitle(u"Dialogul probei");
        ok_.Attach(*this);
        renunta_.Attach(*this);
    }
    // The body runs before the button members are destroyed, so the observer is detached while
    // both buttons still exist.
    ~DialogProba() override {
        ok_.Detach(*this);
        renunta_.Detach(*this);
    }

private:
    // Both buttons report here and the source tells them apart; whatever is not renunta_ counts as
    // OK. The static text is set before the masked field is tested, so with "abc" typed and no
    // password the dialog stays open and shows "ai scris: abc".
    void LaApasare(const DG::ButtonClickEvent& eveniment) override {
        if (eveniment.GetSource() == &renunta_) {
            PostCloseRequest(Cancel);
            return;
        }
        text_.SetText(GS::UniString(u"ai scris: ") + camp_.GetText());
        if (!parola_.GetText().IsEmpty()) PostCloseRequest(Accept);
    }

    DG::Button ok_;
    DG::Button renunta_;
    DG::TextEdit camp_{*this, 3};
    DG::TextEdit parola_{*this, 4};
    DG::LeftText text_{*this, 5};
};

GSErrCode LaMeniul(const API_MenuParams* parametri) {
    const short rand = parametri->menuItemRef.itemIndex;
    // A hook replaces every row, log lines included, and its code goes back to the host.
    if (la_meniu) return la_meniu(rand);
    switch (rand) {
        case 1: {
            const short apasat =
                DG::Alerta(DG::kAlertaInformare, u"Proba", u"Continui?", u"Alege un buton.", u"Da", u"Nu");
            Scrie("raspuns " + std::to_string(apasat));
            break;
        }
        case 2:
            Scrie("cerere, cod " +
                  std::to_string(api::CheamaServiciulDinBucla(&kModul, kServiciu, kVersiune, nullptr, true)));
            break;
        case 3: {
            const API_MenuItemRef ref{kMeniu, 3};
            // The new text holds a letter outside ASCII, so it is converted explicitly from UTF-8.
            const auto text = GS::UniString::DinUtf8(kRandulSchimbat);
            Scrie("rand schimbat, cod " + std::to_string(api::SchimbaTextulRandului(&ref, &text)));
            break;
        }
        case 4: {
            API_StoryInfo info;
            const GSErrCode cod = api::CitesteSetarileEtajelor(&info);
            // The block is handed to its holder before the code is examined, so the success and
            // failure paths treat it alike.
            api::ManerGazda bloc(info.data);
            std::string text = "etaje, cod " + std::to_string(cod);
            if (cod == NoError) {
                text += ", curent " + std::to_string(info.actStory) + ":";
                const auto* etaje = reinterpret_cast<const API_StoryType*>(*bloc.Get());
                // Both ends count: stories from -1 to 2 give 2 - (-1) + 1 = 4 records, at
                // positions 0 to 3. The number logged is the record's own index, not its position.
                for (int i = 0; i <= info.lastStory - info.firstStory; ++i) {
                    text += " " + std::to_string(etaje[i].index) + "=" + GS::UniString(etaje[i].uName).InUtf8();
                }
            }
            Scrie(text);
            break;
        }
        case 5: {
            DialogProba dialog;
            Scrie(dialog.Invoke() ? "dialog acceptat" : "dialog renuntat");
            break;
        }
        case 6: {  // the point input
            // Zeroed first, so the coordinates logged below have a defined value even when the
            // call fails without filling them.
            API_GetPointType punct{};
            std::snprintf(punct.prompt, sizeof punct.prompt, "%s", "proba: unde?");
            const GSErrCode cod = api::CerePunctul(&punct);
            char text[96];
            std::snprintf(text, sizeof text, "clic, cod %d (%.3f; %.3f)", static_cast<int>(cod), punct.pos.x,
                          punct.pos.y);
            Scrie(text);
            break;
        }
        default:
            break;
    }
    // Codes from the host calls above go only to the log; without a hook, the menu command itself
    // reports success.
    return NoError;
}

// The call is counted and logged before the hook runs, so it shows in the observations even when
// the hook returns an error.
GSErrCode LaServiciul(GSHandle, void*, bool) {
    ++observatii.servicii;
    Scrie("serviciu " + std::to_string(observatii.servicii));
    return la_serviciu ? la_serviciu() : NoError;
}

GSErrCode LaEveniment(API_NotifyEventID eveniment, int) {
    observatii.evenimente.push_back(eveniment);
    Scrie("eveniment " + std::to_string(eveniment));
    return NoError;
}

// Name and description come from texts 1 and 2 of resource 32000. The returned type is the one in
// setari, so a test has to set it before the load.
API_AddonType CheckEnvironment(API_EnvirParams* mediu) {
    observatii.intrari.emplace_back("CheckEnvironment");
    observatii.gazda = mediu->serverInfo;
    RS::CitesteText(kResurse, 32000, 1, mediu->addOnInfo.name);
    RS::CitesteText(kResurse, 32000, 2, mediu->addOnInfo.description);
    Scrie("CheckEnvironment, Archicad " + std::to_string(mediu->serverInfo.mainVersion) + " build " +
          std::to_string(mediu->serverInfo.buildNum));
    return setari.tip;
}

// A failed menu registration returns at once, leaving the service unregistered.
GSErrCode RegisterInterface() {
    observatii.intrari.emplace_back("RegisterInterface");
    const GSErrCode cod = api::InregistreazaMeniul(kMeniu, 0, MenuCode_UserDef, MenuFlag_Default);
    if (cod != NoError) return cod;
    return api::InregistreazaServiciul(kServiciu, kVersiune);
}

// Each step runs only if the one before it succeeded, so the first error is the code logged and
// returned. The request to stay in memory comes last, made only once all three handlers are in
// place.
GSErrCode Initialize() {
    observatii.intrari.emplace_back("Initialize");
    GSErrCode cod = api::InstaleazaTratareaMeniului(kMeniu, LaMeniul);
    if (cod == NoError) cod = api::InstaleazaTratareaServiciului(kServiciu, kVersiune, LaServiciul);
    if (cod == NoError) cod = api::PrindeEvenimenteleProiectului(setari.masca, LaEveniment);
    if (cod == NoError) api::PastreazaInMemorie(true);
    Scrie("Initialize, cod " + std::to_string(cod));
    return cod;
}

GSErrCode FreeData() {
    observatii.intrari.emplace_back("FreeData");
    Scrie("FreeData");
    return NoError;
}

}  // namespace

Setari& SetarileProbei() { return setari; }
Observatii& ObservatiileProbei() { return observatii; }

// Assigns in place, so references already taken from the accessors stay valid and see the
// defaults.
void ReseteazaProba() {
    setari = {};
    observatii = {};
    la_meniu = nullptr;
    la_serviciu = nullptr;
}

std::function<GSErrCode(short)>& LaMeniu() { return la_meniu; }
std::function<GSErrCode()>& LaServiciu() { return la_serviciu; }

GSErrCode GetExportedFuncAddrs(IntrariAddOn* intrari) {
    if (intrari == nullptr) return api::kParametriGresiti;
    intrari->CheckEnvironment = CheckEnvironment;
    intrari->RegisterInterface = RegisterInterface;
    intrari->Initialize = Initialize;
    intrari->FreeData = FreeData;
    intrari->resurse = &kResurse;
    return NoError;
}

// A table whose recorded size differs from this build's struct is refused before it is stored,
// since its layout could not be relied on. A null table skips that check and is passed on.
GSErrCode SetImportedFuncAddrs(const TabelFunctiiGazda* tabel, API_Token jeton) {
    if (tabel != nullptr && tabel->marime != sizeof(TabelFunctiiGazda)) return api::kParametriGresiti;
    api::SeteazaTabelul(tabel, jeton);
    return NoError;
}

}  // namespace proba
