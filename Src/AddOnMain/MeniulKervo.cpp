#include "AddOnMain/MeniulKervo.hpp"

#include "AddOnMain/Dezactivare.hpp"
#include "Apel.hpp"
#include "DG/Alerta.hpp"
#include "Resources/ResurseleAddOnului.hpp"
#include "legatura/Jurnal.hpp"
#include "legatura/Legatura.hpp"
#include "legatura/Propuneri.hpp"
#include "modelare/Plan.hpp"
#include "platforma/Text.hpp"

namespace {

GS::UniString Text(const std::string& utf8) { return GS::UniString::DinUtf8(utf8); }

void ComutaPauza() {
    if (EsteDezactivat()) {
        SeteazaDezactivat(false);
        ActualizeazaRandulDeActivare();
        PornesteLegatura();
        ArataAlerta(u"Kervo e activat",
                    u"Legătura cu Kervo-ai pornește din nou: AI-ul vede iar acest Archicad și îl poate schimba doar "
                    u"cu acordul tău. Starea se vede în KERVO > Starea legăturii.");
        return;
    }
    OprestePlanul();
    UitaPropunerile();
    OpresteLegatura(true, "dezactivat");
    SeteazaDezactivat(true);
    ActualizeazaRandulDeActivare();
    ArataAlerta(u"Kervo e dezactivat",
                u"AI-ul nu mai vede și nu mai poate schimba acest Archicad. Cheia rămâne pe calculator, iar Kervo "
                u"rămâne oprit și după ce repornești Archicad.\n\nÎl pornești din KERVO > Activează Kervo.");
}

void ArataStarea() {
    std::string text = EsteDezactivat() ? "Kervo e DEZACTIVAT din meniul KERVO: AI-ul nu vede și nu schimbă acest "
                                          "Archicad. Îl pornești din KERVO > Activează Kervo."
                                        : CitesteStarea();
    text += "\n\nJurnal: " + platforma::Utf8DinUtf16(AflaCaleaJurnalului());
    ArataAlerta(u"Starea legaturii", Text(text));
}

void OpresteDinMeniu() {
    const std::string rezumat = RezumaPlanulActiv();
    if (OprestePlanul()) {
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
    if (parametri == nullptr || parametri->menuItemRef.menuResID != resurse::kMeniu) return NoError;
    switch (parametri->menuItemRef.itemIndex) {
        case 3: ComutaPauza(); break;
        case 4: ArataStarea(); break;
        case 8: OpresteDinMeniu(); break;
        default: break;  // the rows whose windows and dialogs the add-on does not have yet
    }
    return NoError;
}
