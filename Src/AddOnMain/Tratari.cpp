#include "AddOnMain/Tratari.hpp"

#include "Api/ApelServicii.hpp"
#include "citire/Marcaje.hpp"
#include "citire/Unealta.hpp"
#include "ferestre/Bulina.hpp"
#include "legatura/Legatura.hpp"
#include "serviciu/Propuneri.hpp"
#include "fisiere/ProiectulDeschis.hpp"
#include "legatura/Releu.hpp"
#include "model/PlanAprobat.hpp"
#include "paleta/Comutator.hpp"
#include "paleta/Paleta.hpp"
#include "surse/Surse.hpp"

namespace {
bool PaletaDeschisaAutomat = false;  // the palette was opened once by KERVO_PALETA_AUTO in this run
}  // namespace

GSErrCode LaServiciulComanda(GSHandle, void*, bool) {
    api::PastreazaInMemorie(true);
    legatura::RuleazaCerereaInAsteptare();
    return NoError;
}

GSErrCode LaServiciulUnealta(GSHandle, void*, bool) {
    api::PastreazaInMemorie(true);
    citire::DeschideSetarileUneltei();
    return NoError;
}

GSErrCode LaEvenimentDeProiect(API_NotifyEventID eveniment, int) {
    api::PastreazaInMemorie(true);
    if (eveniment == APINotify_Quit) {
        ferestre::DistrugeBulina();
        paleta::DistrugePaleta();
        legatura::OpresteLegatura(true, "");
        return NoError;
    }
    if (eveniment == APINotify_Save) {
        // The same model, maybe in another file: the marks, plans and proposals stay; the file search and the
        // service follow the file.
        fisiere::UrmeazaSalvarea();
        return NoError;
    }
    // Everything kept for the old project goes: it must never act on another one.
    citire::UitaMarcajele();
    surse::GolesteIndexulParcelelor();
    surse::UitaRefacerilePdf();
    modelare::OprestePlanul();
    legatura::UitaPropunerile();
    fisiere::AnuntaProiectulSchimbat();

    if (!PaletaDeschisaAutomat && (eveniment == APINotify_New || eveniment == APINotify_Open)) {
        if (paleta::ComutatorPornit("KERVO_PALETA_AUTO")) {
            PaletaDeschisaAutomat = true;
            paleta::ComutaPaleta();
        }
    }
    return NoError;
}
