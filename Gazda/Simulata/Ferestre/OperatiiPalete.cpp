// The dialog library's palettes and their browser items.
#include "Simulata/Ferestre/OperatiiPalete.hpp"

namespace simulata {

GSErrCode OperatiiPalete::InregistreazaPaletaLaGazda(API_Token, std::int32_t referinta,
                                                     APIPaletteControlCallBackProc* tratare, int fanioane,
                                                     const API_Guid* guid) {
    // Relies on the order of the stages in Etapa, as the menus' handlers do: registering a palette
    // is refused until the add-on reaches Initializeaza.
    if (addon.etapa < StareaAddOnului::Etapa::Initializeaza) return api::kRefuzat;
    if (tratare == nullptr || guid == nullptr || guid->IsNull()) return api::kParametriGresiti;
    // Both the reference and the GUID must be new. With (5, A) registered, (5, B) and (7, A) are
    // both refused, while (7, B) is added.
    for (const auto& inregistrata : palete.inregistrate) {
        if (inregistrata.referinta == referinta || inregistrata.guid == *guid) return api::kDejaInregistrat;
    }
    palete.inregistrate.push_back({referinta, tratare, fanioane, *guid});
    return NoError;
}

GSErrCode OperatiiPalete::DGCreeazaPaleta(API_Token, const ResurseModul* modul, short resursa, const API_Guid* guid,
                                          const DGTratarePaleta* tratare, short* paleta) {
    if (modul == nullptr || guid == nullptr || tratare == nullptr || paleta == nullptr) return api::kParametriGresiti;
    const ResursaDialog* gasita = RS::GasesteDialogul(*modul, resursa);
    if (gasita == nullptr) return api::kIdGresit;
    // The page's calls reach the add-on the way every call of the host does.
    ApeluriInAddOn* spre_addon = &apeluri;
    *paleta = palete.Creeaza(*gasita, *guid, *tratare, [spre_addon](const std::function<void()>& apel) {
        // The palette may keep this function after DGCreeazaPaleta returns, so it captures a copy
        // of the pointer rather than this object; the ApeluriInAddOn it points to must outlive the
        // palette. The inner wrapper is there to give Cheama an error code, which apel does not
        // return.
        spre_addon->Cheama([&] {
            apel();
            return NoError;
        });
    });
    return NoError;
}

GSErrCode OperatiiPalete::DGDistrugePaleta(API_Token, short paleta) {
    // Checked here so that an unknown or already destroyed palette is answered with kIdGresit and
    // Distruge gets only numbers that exist.
    if (palete.Gaseste(paleta) == nullptr) return api::kIdGresit;
    palete.Distruge(paleta);
    return NoError;
}

// Hands out a copy of the state, so later changes to the palette are seen only by calling again.
GSErrCode OperatiiPalete::DGCitestePaleta(API_Token, short paleta, DGStarePaleta* stare) {
    if (stare == nullptr) return api::kParametriGresiti;
    const PaletaVie* vie = palete.Gaseste(paleta);
    if (vie == nullptr) return api::kIdGresit;
    *stare = vie->stare;
    return NoError;
}

GSErrCode OperatiiPalete::DGArataPaleta(API_Token, short paleta, bool arata) {
    PaletaVie* vie = palete.Gaseste(paleta);
    if (vie == nullptr) return api::kIdGresit;
    // Only the visible flag changes; the active and docked flags, the place and the size stay, so
    // a palette shown again comes back as it was.
    vie->stare.vizibila = arata;
    return NoError;
}

GSErrCode OperatiiPalete::DGActiveazaPaleta(API_Token, short paleta, bool activa) {
    PaletaVie* vie = palete.Gaseste(paleta);
    if (vie == nullptr) return api::kIdGresit;
    vie->stare.activa = activa;
    return NoError;
}

GSErrCode OperatiiPalete::DGAndocheazaPaleta(API_Token, short paleta, bool andocata) {
    PaletaVie* vie = palete.Gaseste(paleta);
    if (vie == nullptr) return api::kIdGresit;
    // The place is kept while docked, so an undocked palette is again where it last stood; until
    // then moving and centring are refused.
    vie->stare.andocata = andocata;
    return NoError;
}

GSErrCode OperatiiPalete::DGMarimePaleta(API_Token, short paleta, int latime, int inaltime) {
    PaletaVie* vie = palete.Gaseste(paleta);
    if (vie == nullptr) return api::kIdGresit;
    // Zero is a valid size; only negative ones are refused. The palette is looked up first, so an
    // unknown one answers kIdGresit even with a bad size.
    if (latime < 0 || inaltime < 0) return api::kParametriGresiti;
    // The place is not adjusted, so a centred palette is off centre after a resize until it is
    // centred again.
    vie->stare.latime = latime;
    vie->stare.inaltime = inaltime;
    return NoError;
}

GSErrCode OperatiiPalete::DGMutaPaleta(API_Token, short paleta, int dx, int dy) {
    PaletaVie* vie = palete.Gaseste(paleta);
    if (vie == nullptr) return api::kIdGresit;
    if (vie->stare.andocata) return api::kRefuzat;  // a docked palette sits where its dock is
    // The arguments are offsets, not a new place: from x 100, a dx of -30 gives 70. The result is
    // not held within the screen.
    vie->stare.x += dx;
    vie->stare.y += dy;
    return NoError;
}

GSErrCode OperatiiPalete::DGCentreazaPaleta(API_Token, short paleta) {
    PaletaVie* vie = palete.Gaseste(paleta);
    if (vie == nullptr) return api::kIdGresit;
    if (vie->stare.andocata) return api::kRefuzat;
    // Half of the free space goes on each side: on a screen 1000 wide, a palette 300 wide gets x
    // 350. One 1200 wide gets -100 and hangs over both edges equally.
    vie->stare.x = (Palete::kLatimeEcran - vie->stare.latime) / 2;
    vie->stare.y = (Palete::kInaltimeEcran - vie->stare.inaltime) / 2;
    return NoError;
}

// Counts the begun moves of items, so pairs of begin and end can be nested: begin, begin, end
// leaves one open.
GSErrCode OperatiiPalete::DGMutareElemente(API_Token, short paleta, bool incepe) {
    PaletaVie* vie = palete.Gaseste(paleta);
    if (vie == nullptr) return api::kIdGresit;
    // An end without a begin is refused, which keeps the count from going below zero.
    if (!incepe && vie->mutari_deschise == 0) return api::kRefuzat;
    vie->mutari_deschise += incepe ? 1 : -1;
    return NoError;
}

GSErrCode OperatiiPalete::DGMarimeElement(API_Token, short paleta, short element, int latime,
                                        int inaltime) {
    PaletaVie* vie = palete.Gaseste(paleta);
    // A missing palette and a missing item both give a null item and so the same kIdGresit.
    ElementDePaleta* gasit = vie == nullptr ? nullptr : vie->Element(element);
    if (gasit == nullptr) return api::kIdGresit;
    if (latime < 0 || inaltime < 0) return api::kParametriGresiti;
    // The size is stored whether or not a move begun with DGMutareElemente is open.
    gasit->latime = latime;
    gasit->inaltime = inaltime;
    return NoError;
}

GSErrCode OperatiiPalete::DGCitesteMarimeElement(API_Token, short paleta, short element,
                                               std::int32_t* latime, std::int32_t* inaltime) {
    // Both outputs are required, even by a caller who wants just one of them, and neither is
    // written when the item is not found.
    if (latime == nullptr || inaltime == nullptr) return api::kParametriGresiti;
    PaletaVie* vie = palete.Gaseste(paleta);
    const ElementDePaleta* gasit = vie == nullptr ? nullptr : vie->Element(element);
    if (gasit == nullptr) return api::kIdGresit;
    *latime = gasit->latime;
    *inaltime = gasit->inaltime;
    return NoError;
}

GSErrCode OperatiiPalete::DGIncarcaAdresa(API_Token, short paleta, short element,
                                        const GS::UniString* adresa) {
    if (adresa == nullptr) return api::kParametriGresiti;
    // One null answer from PaginaDin stands for every way the page can be missing, so the caller
    // cannot tell a wrong palette from a wrong item.
    PaginaWeb* pagina = palete.PaginaDin(paleta, element);
    if (pagina == nullptr) return api::kIdGresit;
    // The page works in UTF-8 while the add-on's strings are GS::UniString, so text is converted
    // on the way in here and back in DGAdresaBrowserului.
    pagina->Incarca(adresa->InUtf8());
    return NoError;
}

GSErrCode OperatiiPalete::DGAdresaBrowserului(API_Token, short paleta, short element,
                                            GS::UniString* adresa) {
    if (adresa == nullptr) return api::kParametriGresiti;
    const PaginaWeb* pagina = palete.PaginaDin(paleta, element);
    if (pagina == nullptr) return api::kIdGresit;
    *adresa = GS::UniString::DinUtf8(pagina->Adresa());
    return NoError;
}

GSErrCode OperatiiPalete::DGRuleazaScript(API_Token, short paleta, short element,
                                        const GS::UniString* script) {
    if (script == nullptr) return api::kParametriGresiti;
    PaginaWeb* pagina = palete.PaginaDin(paleta, element);
    if (pagina == nullptr) return api::kIdGresit;
    pagina->Ruleaza(script->InUtf8());  // the host reads nothing back
    // Success means that the script was handed to the page, not that it ran without an error.
    return NoError;
}

GSErrCode OperatiiPalete::DGInregistreazaObiectJs(API_Token, short paleta, short element,
                                                const ObiectJs* obiect) {
    // An object without a name is refused as a bad parameter before the page is looked up.
    if (obiect == nullptr || obiect->nume.IsEmpty()) return api::kParametriGresiti;
    PaginaWeb* pagina = palete.PaginaDin(paleta, element);
    if (pagina == nullptr) return api::kIdGresit;
    pagina->Inregistreaza(*obiect);
    return NoError;
}

}  // namespace simulata
