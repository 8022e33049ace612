#include "AddOnMain/PuncteDeIntrare.hpp"

#include <string>

#include "AddOnMain/Dezactivare.hpp"
#include "AddOnMain/MeniulKervo.hpp"
#include "AddOnMain/Tratari.hpp"
#include "Api/ApelMeniuri.hpp"
#include "Api/ApelServicii.hpp"
#include "Resources/Identitate.hpp"
#include "Resources/ResurseleAddOnului.hpp"
#include "jurnal/AnuntaUtilizatorul.hpp"
#include "jurnal/Jurnal.hpp"
#include "jurnal/Rapoarte.hpp"
#include "ferestre/Aviz.hpp"
#include "ferestre/Bulina.hpp"
#include "legatura/Legatura.hpp"
#include "modelare/motor/Paznici.hpp"
#include "paleta/AnuntInPaleta.hpp"
#include "paleta/Paleta.hpp"
#include "setari/biblioteci/PropuneriBiblioteci.hpp"

namespace {

// New, new-and-reset, open, close and quit; and the end of a save, after which the project may live in
// another file (Save As).
constexpr int kMascaEvenimente = APINotify_New | APINotify_NewAndReset | APINotify_Open | APINotify_Save |
                                 APINotify_Close | APINotify_Quit;
constexpr int kPozitiaMeniului = MenuCode_UserDef;

}  // namespace

API_AddonType CheckEnvironment(API_EnvirParams* mediu) {
    const ResurseModul& resurse = resurse::ResurseleAddOnului();
    RS::CitesteText(resurse, resurse::kNumeSiDescriere, 1, mediu->addOnInfo.name);
    RS::CitesteText(resurse, resurse::kNumeSiDescriere, 2, mediu->addOnInfo.description);
    legatura::ScrieInJurnal("CheckEnvironment, Archicad " + std::to_string(mediu->serverInfo.mainVersion) + " build " +
                  std::to_string(mediu->serverInfo.buildNum));
    return APIAddon_Preload;
}

GSErrCode RegisterInterface() {
    GSErrCode cod = api::InregistreazaMeniul(resurse::kMeniu, 0, kPozitiaMeniului, MenuFlag_Default);
    legatura::ScrieInJurnal("RegisterInterface: meniu, cod " + std::to_string(cod));
    if (cod != NoError) return cod;
    cod = api::InregistreazaServiciul(kServiciulComanda, kVersiuneaServiciilor);
    legatura::ScrieInJurnal("RegisterInterface: serviciu, cod " + std::to_string(cod));
    if (cod != NoError) return cod;
    return api::InregistreazaServiciul(kServiciulUnealta, kVersiuneaServiciilor);
}

GSErrCode Initialize() {
    // The windows that show announcements sit above the layer that makes them.
    legatura::PrimesteAnunturile(ferestre::ArataAviz);
    legatura::PrimesteAnunturile(paleta::AnuntaInPaleta);

    GSErrCode cod = api::InstaleazaTratareaMeniului(resurse::kMeniu, LaComandaDinMeniu);
    if (cod == NoError) cod = api::InstaleazaTratareaServiciului(kServiciulComanda, kVersiuneaServiciilor, LaServiciulComanda);
    if (cod == NoError) cod = api::InstaleazaTratareaServiciului(kServiciulUnealta, kVersiuneaServiciilor, LaServiciulUnealta);
    if (cod == NoError) cod = api::PrindeEvenimenteleProiectului(kMascaEvenimente, LaEvenimentDeProiect);
    legatura::ScrieInJurnal(std::string("Initialize, add-on ") + kVersiuneAddOn + ", cod " + std::to_string(cod));
    if (cod != NoError) {
        legatura::RaporteazaEroare("Initialize", "GSErrCode " + std::to_string(cod), "add-on-ul nu s-a putut initializa", "");
        return cod;
    }
    api::PastreazaInMemorie(true);

    const GSErrCode paleta = paleta::InregistreazaPaleta();
    if (paleta != NoError) legatura::ScrieInJurnal("paleta nu s-a putut inregistra, cod " + std::to_string(paleta));
    ActualizeazaRandulDeActivare();
    if (EsteDezactivat()) {
        legatura::ScrieInJurnal("kervo dezactivat din meniu: legatura nu porneste");
    } else {
        legatura::PornesteLegatura();
    }
    ferestre::CreeazaBulina();
    return NoError;
}

GSErrCode FreeData() {
    // The host-dialog guards' watchers run the add-on's code: every one ends before the host unloads it.
    modelare::OpresteTotiPaznicii();
    ferestre::DistrugeBulina();
    // Gone already when the host quit; a host that unloads the add-on without quitting must not keep a palette
    // whose code is leaving (nor would a later load find it, stale, in its place).
    paleta::DistrugePaleta();
    legatura::OpresteLegatura(true, "");
    setari::UitaPropunerileBibliotecilor();
    legatura::ScrieInJurnal("FreeData");
    return NoError;
}

GSErrCode DaIntrarileAddOnului(IntrariAddOn* intrari) {
    if (intrari == nullptr || intrari->marime != sizeof(IntrariAddOn)) return api::kParametriGresiti;
    intrari->CheckEnvironment = CheckEnvironment;
    intrari->RegisterInterface = RegisterInterface;
    intrari->Initialize = Initialize;
    intrari->FreeData = FreeData;
    intrari->resurse = &resurse::ResurseleAddOnului();
    return NoError;
}

GSErrCode PrimesteTabelulGazdei(const TabelFunctiiGazda* tabel, API_Token jeton) {
    // A table of another layout would make every call land on the wrong operation.
    if (tabel != nullptr && tabel->marime != sizeof(TabelFunctiiGazda)) return api::kParametriGresiti;
    api::SeteazaTabelul(tabel, jeton);
    return NoError;
}
