// The dialog library's palettes and their browser items.
#include "Simulata/Gazda.hpp"
#include "Simulata/Implementari.hpp"

namespace simulata {

namespace {

// The page of a palette's browser item, null when there is no such palette or item.
PaginaWeb* PaginaDin(Palete& palete, short paleta, short element) {
    // Both misses, an unknown palette and an unknown item, come back as the same null, so the
    // callers below answer with one refusal for either.
    PaletaVie* vie = palete.Gaseste(paleta);
    return vie == nullptr ? nullptr : vie->Pagina(element);
}

}  // namespace

// Adds a palette's control callback to the list that TrimiteMesajulPaletelor walks, in order of
// registration. Nothing is created here; DGCreeazaPaleta makes the palette itself.
GSErrCode Implementari::InregistreazaPaletaLaGazda(Gazda& gazda, API_Token, std::int32_t referinta,
                                                   APIPaletteControlCallBackProc* tratare, int fanioane,
                                                   const API_Guid* guid) {
    // The stages are compared by order, so registering is refused at any stage before
    // Initializeaza and allowed from it on.
    if (gazda.etapa_ < Gazda::Etapa::Initializeaza) return api::kRefuzat;
    if (tratare == nullptr || guid == nullptr || guid->IsNull()) return api::kParametriGresiti;
    // Reference and GUID must each be unique on their own. With reference 7 and GUID A registered,
    // both 7 with B and 8 with A are refused.
    for (const auto& inregistrata : gazda.palete_.inregistrate) {
        if (inregistrata.referinta == referinta || inregistrata.guid == *guid) return api::kDejaInregistrat;
    }
    gazda.palete_.inregistrate.push_back({referinta, tratare, fanioane, *guid});
    return NoError;
}

// Looks up the dialog resource in the module and builds a live palette from it. The new id reaches
// the caller through paleta, which is written only once the resource is found.
GSErrCode Implementari::DGCreeazaPaleta(Gazda& gazda, API_Token, const ResurseModul* modul, short resursa,
                                        const API_Guid* guid, const DGTratarePaleta* tratare, short* paleta) {
    if (modul == nullptr || guid == nullptr || tratare == nullptr || paleta == nullptr) return api::kParametriGresiti;
    const ResursaDialog* gasita = RS::GasesteDialogul(*modul, resursa);
    if (gasita == nullptr) return api::kIdGresit;
    // The page's calls reach the add-on the way every call of the host does.
    Gazda* self = &gazda;
    *paleta = gazda.palete_.Creeaza(*gasita, *guid, *tratare, [self](const std::function<void()>& apel) {
        // The page's call has no result code of its own, so the wrapper reports NoError to
        // CheamaAddOnul once it has run.
        self->CheamaAddOnul([&] {
            apel();
            return NoError;
        });
    });
    return NoError;
}

GSErrCode Implementari::DGDistrugePaleta(Gazda& gazda, API_Token, short paleta) {
    // The lookup comes first so that an id already destroyed gets an error, not a silent success.
    if (gazda.palete_.Gaseste(paleta) == nullptr) return api::kIdGresit;
    gazda.palete_.Distruge(paleta);
    return NoError;
}

// Hands out a copy of the palette's state: later changes to the palette do not show in it, and
// editing it changes nothing in the host.
GSErrCode Implementari::DGCitestePaleta(Gazda& gazda, API_Token, short paleta, DGStarePaleta* stare) {
    if (stare == nullptr) return api::kParametriGresiti;
    const PaletaVie* vie = gazda.palete_.Gaseste(paleta);
    if (vie == nullptr) return api::kIdGresit;
    *stare = vie->stare;
    return NoError;
}

GSErrCode Implementari::DGArataPaleta(Gazda& gazda, API_Token, short paleta, bool arata) {
    PaletaVie* vie = gazda.palete_.Gaseste(paleta);
    if (vie == nullptr) return api::kIdGresit;
    // Only the flag changes. The palette keeps its id, size, place and pages while hidden, so
    // showing it again needs no new creation.
    vie->stare.vizibila = arata;
    return NoError;
}

GSErrCode Implementari::DGActiveazaPaleta(Gazda& gazda, API_Token, short paleta, bool activa) {
    PaletaVie* vie = gazda.palete_.Gaseste(paleta);
    if (vie == nullptr) return api::kIdGresit;
    vie->stare.activa = activa;
    return NoError;
}

GSErrCode Implementari::DGAndocheazaPaleta(Gazda& gazda, API_Token, short paleta, bool andocata) {
    PaletaVie* vie = gazda.palete_.Gaseste(paleta);
    if (vie == nullptr) return api::kIdGresit;
    vie->stare.andocata = andocata;
    return NoError;
}

GSErrCode Implementari::DGMarimePaleta(Gazda& gazda, API_Token, short paleta, int latime, int inaltime) {
    PaletaVie* vie = gazda.palete_.Gaseste(paleta);
    if (vie == nullptr) return api::kIdGresit;
    // Zero is a valid size; only negative values are refused, and then neither dimension has been
    // changed.
    if (latime < 0 || inaltime < 0) return api::kParametriGresiti;
    vie->stare.latime = latime;
    vie->stare.inaltime = inaltime;
    return NoError;
}

// Moves by an offset, not to a position: from (100, 50), dx -30 and dy 10 give (70, 60). Nothing
// here holds the palette within the screen.
GSErrCode Implementari::DGMutaPaleta(Gazda& gazda, API_Token, short paleta, int dx, int dy) {
    PaletaVie* vie = gazda.palete_.Gaseste(paleta);
    if (vie == nullptr) return api::kIdGresit;
    if (vie->stare.andocata) return api::kRefuzat;  // a docked palette sits where its dock is
    vie->stare.x += dx;
    vie->stare.y += dy;
    return NoError;
}

GSErrCode Implementari::DGCentreazaPaleta(Gazda& gazda, API_Token, short paleta) {
    PaletaVie* vie = gazda.palete_.Gaseste(paleta);
    if (vie == nullptr) return api::kIdGresit;
    if (vie->stare.andocata) return api::kRefuzat;
    // Half of the free space goes on each side. On a screen 1000 wide, a palette 300 wide starts
    // at 350; one 1200 wide starts at -100 and sticks out equally on both sides.
    vie->stare.x = (Palete::kLatimeEcran - vie->stare.latime) / 2;
    vie->stare.y = (Palete::kInaltimeEcran - vie->stare.inaltime) / 2;
    return NoError;
}

// Counts item moves that have begun and not ended. Moves may nest: begin, begin, end leaves one
// open.
GSErrCode Implementari::DGMutareElemente(Gazda& gazda, API_Token, short paleta, bool incepe) {
    PaletaVie* vie = gazda.palete_.Gaseste(paleta);
    if (vie == nullptr) return api::kIdGresit;
    // An end without a begin is refused, which keeps the counter from going below zero here.
    if (!incepe && vie->mutari_deschise == 0) return api::kRefuzat;
    vie->mutari_deschise += incepe ? 1 : -1;
    return NoError;
}

GSErrCode Implementari::DGMarimeElement(Gazda& gazda, API_Token, short paleta, short element, int latime,
                                        int inaltime) {
    PaletaVie* vie = gazda.palete_.Gaseste(paleta);
    // The chained lookup keeps a null palette from being dereferenced, and gives an unknown
    // palette and an unknown item the same error.
    ElementDePaleta* gasit = vie == nullptr ? nullptr : vie->Element(element);
    if (gasit == nullptr) return api::kIdGresit;
    if (latime < 0 || inaltime < 0) return api::kParametriGresiti;
    gasit->latime = latime;
    gasit->inaltime = inaltime;
    return NoError;
}

GSErrCode Implementari::DGCitesteMarimeElement(Gazda& gazda, API_Token, short paleta, short element,
                                               std::int32_t* latime, std::int32_t* inaltime) {
    // Both outputs are needed, and they are written together after the lookups, so a failed call
    // leaves the caller's values as they were.
    if (latime == nullptr || inaltime == nullptr) return api::kParametriGresiti;
    PaletaVie* vie = gazda.palete_.Gaseste(paleta);
    const ElementDePaleta* gasit = vie == nullptr ? nullptr : vie->Element(element);
    if (gasit == nullptr) return api::kIdGresit;
    *latime = gasit->latime;
    *inaltime = gasit->inaltime;
    return NoError;
}

GSErrCode Implementari::DGIncarcaAdresa(Gazda& gazda, API_Token, short paleta, short element,
                                        const GS::UniString* adresa) {
    if (adresa == nullptr) return api::kParametriGresiti;
    PaginaWeb* pagina = PaginaDin(gazda.palete_, paleta, element);
    if (pagina == nullptr) return api::kIdGresit;
    // The add-on's side speaks UniString and the page UTF-8, so text is converted at this border,
    // and back again in DGAdresaBrowserului.
    pagina->Incarca(adresa->InUtf8());
    return NoError;
}

GSErrCode Implementari::DGAdresaBrowserului(Gazda& gazda, API_Token, short paleta, short element,
                                            GS::UniString* adresa) {
    if (adresa == nullptr) return api::kParametriGresiti;
    const PaginaWeb* pagina = PaginaDin(gazda.palete_, paleta, element);
    if (pagina == nullptr) return api::kIdGresit;
    *adresa = GS::UniString::DinUtf8(pagina->Adresa());
    return NoError;
}

GSErrCode Implementari::DGRuleazaScript(Gazda& gazda, API_Token, short paleta, short element,
                                        const GS::UniString* script) {
    if (script == nullptr) return api::kParametriGresiti;
    PaginaWeb* pagina = PaginaDin(gazda.palete_, paleta, element);
    if (pagina == nullptr) return api::kIdGresit;
    pagina->Ruleaza(script->InUtf8());  // the host reads nothing back
    return NoError;
}

GSErrCode Implementari::DGInregistreazaObiectJs(Gazda& gazda, API_Token, short paleta, short element,
                                                const ObiectJs* obiect) {
    // An object without a name is refused before the page is even looked up.
    if (obiect == nullptr || obiect->nume.IsEmpty()) return api::kParametriGresiti;
    PaginaWeb* pagina = PaginaDin(gazda.palete_, paleta, element);
    if (pagina == nullptr) return api::kIdGresit;
    pagina->Inregistreaza(*obiect);
    return NoError;
}

// --- the host's own side --------------------------------------------------------------------------------

PaletaVie* Gazda::PaletaDinResursa(short resursa) {
    // Several palettes may come from one resource; the first one met is returned. The pointer is
    // to the live palette, so what the caller changes through it changes the host's state.
    for (auto& [id, paleta] : palete_.Vii()) {
        if (paleta.resursa == resursa) return &paleta;
    }
    return nullptr;
}

// Finds the id by the same first match as PaletaDinResursa; 0 is the answer when no live palette
// has the resource.
short Gazda::NumarulPaletei(short resursa) const {
    for (const auto& [id, paleta] : palete_.Vii()) {
        if (paleta.resursa == resursa) return id;
    }
    return 0;
}

// Sends one message to every registered palette callback. The result is empty when the thread
// check fails or nobody is registered, otherwise it is the last callback's answer: true followed
// by false returns false.
std::optional<bool> Gazda::TrimiteMesajulPaletelor(int mesaj) {
    if (!VerificaFirul("TrimiteMesajulPaletelor")) return std::nullopt;
    std::optional<bool> raspuns;
    // A copy: a callback may register or go.
    const auto inregistrate = palete_.inregistrate;
    for (const auto& paleta : inregistrate) {
        // Reset for each callback, so one that leaves the value alone answers false and does not
        // inherit the previous palette's answer.
        bool valoare = false;
        CheamaAddOnul([&] { return paleta.tratare(paleta.referinta, mesaj, &valoare); });
        raspuns = valoare;
    }
    return raspuns;
}

bool Gazda::UtilizatorulInchidePaleta(short paleta) {
    if (!VerificaFirul("UtilizatorulInchidePaleta")) return false;
    PaletaVie* vie = palete_.Gaseste(paleta);
    // Without a close handler nobody can accept the request, so the palette stays as it is.
    if (vie == nullptr || vie->tratare.LaCerereaDeInchidere == nullptr) return false;
    // The handler may destroy the palette, and its record with it. The call therefore works on a
    // copy, and the palette is looked up again before its flag is touched.
    const DGTratarePaleta tratare = vie->tratare;
    const bool acceptat = CheamaAddOnul([&] { return tratare.LaCerereaDeInchidere(tratare.context, paleta); });
    // An accepted close hides the palette; it is not destroyed.
    if (acceptat && (vie = palete_.Gaseste(paleta)) != nullptr) vie->stare.vizibila = false;
    return acceptat;
}

bool Gazda::UtilizatorulRedimensioneazaPaleta(short paleta, int dx, int dy) {
    if (!VerificaFirul("UtilizatorulRedimensioneazaPaleta")) return false;
    PaletaVie* vie = palete_.Gaseste(paleta);
    if (vie == nullptr) return false;
    // Each dimension stops at zero: a width of 40 with dx -100 becomes 0. The handler still
    // receives the requested -100, not the change that was applied.
    vie->stare.latime = std::max(0, vie->stare.latime + dx);
    vie->stare.inaltime = std::max(0, vie->stare.inaltime + dy);
    // Copied before the call for the same reason as when closing; vie is not used once the handler
    // has run.
    const DGTratarePaleta tratare = vie->tratare;
    if (tratare.LaRedimensionare != nullptr) {
        CheamaAddOnul([&] {
            tratare.LaRedimensionare(tratare.context, paleta, dx, dy);
            return NoError;
        });
    }
    return true;
}

// Sets the flag with no callback to the add-on. While it is set, DGMutaPaleta and
// DGCentreazaPaleta refuse the palette.
bool Gazda::UtilizatorulAndocheazaPaleta(short paleta, bool andocata) {
    if (!VerificaFirul("UtilizatorulAndocheazaPaleta")) return false;
    PaletaVie* vie = palete_.Gaseste(paleta);
    if (vie == nullptr) return false;
    vie->stare.andocata = andocata;
    return true;
}

bool Gazda::UtilizatorulNavigheaza(short paleta, short element, const std::string& adresa) {
    if (!VerificaFirul("UtilizatorulNavigheaza")) return false;
    PaginaWeb* pagina = PaginaDin(palete_, paleta, element);
    if (pagina == nullptr) return false;
    // Takes the same way into the page as DGIncarcaAdresa, only with an address that is UTF-8
    // already.
    pagina->Incarca(adresa);
    return true;
}

// Unlike DGRuleazaScript, this passes the page's result back to the caller. An empty optional also
// stands for a failed thread check or a missing page.
std::optional<std::string> Gazda::RuleazaInPagina(short paleta, short element, const std::string& script) {
    if (!VerificaFirul("RuleazaInPagina")) return std::nullopt;
    PaginaWeb* pagina = PaginaDin(palete_, paleta, element);
    if (pagina == nullptr) return std::nullopt;
    return pagina->Ruleaza(script);
}

// Runs the due timers of every page in every live palette and returns the sum of what the pages
// report.
int Gazda::RuleazaTimereleDePagina() {
    // No timers run while adancime_ is above zero; the caller gets 0 and can try again later.
    if (adancime_ > 0) return 0;
    int rulate = 0;
    // One moment is taken for the whole pass, so every page is judged against the same time
    // however long the earlier timers take.
    const auto acum = std::chrono::steady_clock::now();
    // The ids are collected first because a timer may change the set of palettes during the walk.
    // A palette created meanwhile is not in the list and waits for the next pass.
    std::vector<short> ids;
    for (const auto& [id, paleta] : palete_.Vii()) ids.push_back(id);
    for (const short id : ids) {
        // A timer may make the add-on destroy a palette: each is looked up afresh.
        PaletaVie* vie = palete_.Gaseste(id);
        // Walks by index and fetches the palette again after each item, so the size test uses its
        // present state and the loop ends when the palette is gone.
        for (std::size_t e = 0; vie != nullptr && e < vie->elemente.size(); ++e) {
            if (PaginaWeb* pagina = vie->elemente[e].pagina.get()) rulate += pagina->RuleazaTimerele(acum);
            vie = palete_.Gaseste(id);
        }
    }
    return rulate;
}

}  // namespace simulata
