/*
 * Turns a click on a row of the KERVO menu into its action, usually ending in an alert.
 * LaComandaDinMeniu selects the handler by row number, and the handlers drive the link, the stored
 * key, the pause marker, the assistant's token, the plan and the marks through their own modules.
 * The order inside the handlers matters: the link is stopped before the key under it changes, and
 * the pause marker is removed before the link is started.
 */
#include "AddOnMain/MeniulKervo.hpp"

#include "AddOnMain/DialogConectare.hpp"
#include "AddOnMain/Dezactivare.hpp"
#include "Api/ApelServicii.hpp"
#include "Api/DG/Alerta.hpp"
#include "Resources/ResurseleAddOnului.hpp"
#include "citire/ComenziMarcaje.hpp"
#include "citire/Marcaje.hpp"
#include "ferestre/Bulina.hpp"
#include "serviciu/CheiaDeAcces.hpp"
#include "jurnal/Jurnal.hpp"
#include "serviciu/StareaLegaturii.hpp"
#include "legatura/Legatura.hpp"
#include "serviciu/Propuneri.hpp"
#include "model/PlanAprobat.hpp"
#include "paleta/JetonulAsistentului.hpp"
#include "paleta/Paleta.hpp"
#include "platforma/Cai.hpp"
#include "text/Text.hpp"

namespace {

GS::UniString Text(const std::string& utf8) { return GS::UniString::DinUtf8(utf8); }

// Asks for the access key and, once one of the right form is given, stores it and connects with it. The
// running connection holds the old key: it stops first and starts again with the new one.
void Conecteaza() {
    std::string cheie;
    {
        // The inner block destroys the dialog, and with it its copy of the key, before the link is
        // stopped and an alert opens. A cancelled dialog returns from here with the running link
        // untouched.
        DialogConectare dialog;
        if (!dialog.Invoke()) return;
        cheie = dialog.Cheia();
    }
    legatura::OpresteLegatura(true, "");
    // Giving a key also ends the pause. While the marker exists the add-on does not connect, so it
    // goes before PornesteLegatura; the row's text is refreshed separately because the setter does
    // not do it.
    if (EsteDezactivat()) {
        SeteazaDezactivat(false);
        ActualizeazaRandulDeActivare();
    }
    if (!legatura::SalveazaCheia(cheie)) {
        ArataAlerta(u"Cheia nu s-a putut salva", u"Windows a refuzat scrierea in Credential Manager.");
        return;
    }
    // The page's token belonged to the old key.
    paleta::UitaJetonul();
    legatura::ScrieInJurnal("cheie noua salvata din dialog");
    // Starting says nothing yet about success; the outcome is read later through ArataStarea, as
    // the alert tells the user.
    legatura::PornesteLegatura();
    ArataAlerta(u"Conectarea a pornit", u"Starea se vede in KERVO > Starea legaturii.");
}

void Deconecteaza() {
    legatura::OpresteLegatura(true, "");
    legatura::StergeCheiaSalvata();
    paleta::UitaJetonul();
    legatura::ScrieInJurnal("deconectat din meniu; cheia stearsa");
    ArataAlerta(u"Deconectat", u"Cheia a fost stearsa de pe acest calculator. AI-ul nu mai vede acest Archicad.");
}

void ComutaPauza() {
    if (EsteDezactivat()) {
        SeteazaDezactivat(false);
        ActualizeazaRandulDeActivare();
        legatura::PornesteLegatura();
        ArataAlerta(u"Kervo e activat",
                    u"Legătura cu Kervo-ai pornește din nou: AI-ul vede iar acest Archicad și îl poate schimba doar "
                    u"cu acordul tău. Starea se vede în KERVO > Starea legăturii.");
        return;
    }
    // What the AI has in progress ends before the marker is written: the plan, the proposals, then
    // the link. The saved key is left alone, so the branch above can start the link again without
    // the dialog.
    modelare::OprestePlanul();
    legatura::UitaPropunerile();
    legatura::OpresteLegatura(true, "dezactivat");
    SeteazaDezactivat(true);
    ActualizeazaRandulDeActivare();
    ArataAlerta(u"Kervo e dezactivat",
                u"AI-ul nu mai vede și nu mai poate schimba acest Archicad. Cheia rămâne pe calculator, iar Kervo "
                u"rămâne oprit și după ce repornești Archicad.\n\nÎl pornești din KERVO > Activează Kervo.");
}

void ArataStarea() {
    // During the pause the link's own state is not read; the marker decides the text. The log's
    // path is appended in both cases.
    std::string text = EsteDezactivat() ? "Kervo e DEZACTIVAT din meniul KERVO: AI-ul nu vede și nu schimbă acest "
                                          "Archicad. Îl pornești din KERVO > Activează Kervo."
                                        : legatura::CitesteStarea();
    text += "\n\nJurnal: " + platforma::CaleDeAfisat(legatura::AflaCaleaJurnalului());
    ArataAlerta(u"Starea legaturii", Text(text));
}

// The marks' summary, with the highlighting repainted from the store first.
void ArataMarcajele() {
    std::int32_t numar = 0;
    const std::string rezumat = citire::RezumaMarcajele(numar);
    citire::ReafiseazaMarcajele();
    if (numar > 0) {
        ArataAlerta(Text(std::to_string(numar) + " elemente marcate"), Text(rezumat));
    } else {
        ArataAlerta(u"Niciun marcaj", u"Cere AI-ului să verifice modelul; ce găsește apare colorat: roșu = nu respectă, "
                                      u"galben = de verificat.");
    }
}

void OpresteDinMeniu() {
    // The summary is taken before the stop, while the plan is still active; it is shown only if
    // OprestePlanul reports that it stopped one.
    const std::string rezumat = modelare::RezumaPlanulActiv();
    if (modelare::OprestePlanul()) {
        ArataAlerta(u"Planul AI-ului e oprit",
                    Text("Planul " + rezumat +
                         "\n\nAI-ul nu mai poate schimba modelul fără să te întrebe. Ce a făcut deja rămâne; se "
                         "anulează pas cu pas cu Undo."));
    } else {
        ArataAlerta(u"Niciun plan activ",
                    u"AI-ul nu lucrează acum pe un plan aprobat; orice schimbare îi cere confirmarea ta.");
    }
}

}  // namespace

void ArataAlerta(const GS::UniString& titlu_mare, const GS::UniString& text) {
    DG::Alerta(DG::kAlertaInformare, u"KERVO", titlu_mare, text, u"OK");
}

GSErrCode LaComandaDinMeniu(const API_MenuParams* parametri) {
    api::PastreazaInMemorie(true);
    // Rows count from 1, as kMeniuTexte has the title at 0: a click on "Starea legaturii" arrives
    // as 4 and runs ArataStarea. Null parameters or another menu's resource number end quietly
    // with NoError.
    if (parametri == nullptr || parametri->menuItemRef.menuResID != resurse::kMeniu) return NoError;
    switch (parametri->menuItemRef.itemIndex) {
        case 1: Conecteaza(); break;
        case 2: Deconecteaza(); break;
        case 3: ComutaPauza(); break;
        case 4: ArataStarea(); break;
        case 5: paleta::ComutaPaleta(); break;
        case 6: ArataMarcajele(); break;
        case 7: citire::ComandaStergeMarcaje("{}"); break;  // its reply is not used; no alert follows
        case 8: OpresteDinMeniu(); break;
        case 9: ferestre::ComutaBulina(); break;
        case 10: paleta::ScoatePaletaInMijloc(); break;
        default: break;
    }
    return NoError;
}
