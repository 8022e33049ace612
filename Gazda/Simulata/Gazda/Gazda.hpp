#pragma once
// The stand-in host: an in-memory host that keeps the host's rules. One per process, since the operation
// table it hands to an add-on holds plain function pointers that find it through Gazda::Curenta(). The
// thread that makes it is the host's main thread.
//
// Besides the operations (the table), it offers the host's own actions and the scripted user (open a
// project, pick a menu row, answer alerts, undo, quit), the main-thread loop that tests and the program
// pump, and the test controls (call counts, imposed codes, empty table entries, the journal of calls,
// wrong-thread calls, live memory blocks).
//
// The host is made of small components (the project, the view, menus, services, dialogs, palettes, memory
// blocks, the journal and imposed codes, ...). Each domain's operations (Operatii<Domain>.hpp) reach only
// the components they are given when the table calls them (Tabel.cpp), never the host itself.
#include <atomic>
#include <chrono>
#include <exception>
#include <functional>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "Api/Evenimente.hpp"
#include "Api/Intrari.hpp"
#include "Api/Operatii.hpp"
#include "Api/Proiect.hpp"
#include "Simulata/Ferestre/Alerte.hpp"
#include "Simulata/AddOn/ApeluriInAddOn.hpp"
#include "Simulata/Aplicatia.hpp"
#include "Simulata/Memorie/Blocuri.hpp"
#include "Simulata/AddOn/CoadaBuclei.hpp"
#include "Simulata/Controale.hpp"
#include "Simulata/Ferestre/Dialoguri.hpp"
#include "Simulata/Ferestre/FereastraPrincipala.hpp"
#include "Simulata/Ferestre/Meniuri.hpp"
#include "Simulata/Model.hpp"
#include "Simulata/Ferestre/Paletele.hpp"
#include "Simulata/Proiectul.hpp"
#include "Simulata/Atribute/NumeleAtributelor.hpp"
#include "Simulata/Elemente/RegistreElemente.hpp"
#include "Simulata/TinutLaZi.hpp"
#include "Simulata/Documentatie/IndexSuprascrieri.hpp"
#include "Simulata/AddOn/RegistruServicii.hpp"
#include "Simulata/AddOn/StareaAddOnului.hpp"
#include "Simulata/Vedere.hpp"
#include "text/Text.hpp"
// The user's clicks and the host's own dialogs during a call.
#include "Simulata/Ferestre/Clicuri.hpp"
#include "Simulata/DialoguriGazdei.hpp"

namespace simulata {

class BibliotecaDinamica;

// What loading an add-on came to.
struct PornireAddOn {
    bool incarcat = false;                      // the add-on gave its entry points and took the table
    API_AddonType tip = APIAddon_DontRegister;  // CheckEnvironment's answer
    std::optional<GSErrCode> inregistrare;      // RegisterInterface's code, when it ran
    std::optional<GSErrCode> initializare;      // Initialize's code, when it ran
    GS::UniString nume;                         // as CheckEnvironment filled them in
    GS::UniString descriere;
    std::string eroare;  // why the add-on could not be loaded, "" when it was
    bool Pornit() const { return initializare == NoError; }
};

// Lets the host program show what happens as it happens.
struct Observatori {
    std::function<void(const AlertaInregistrata&)> alerta;
    std::function<void(const MeniuInregistrat&, short rand)> rand_schimbat;
    // A modal dialog opened, played one action of the user, or closed.
    std::function<void(const DialogInregistrat&, MomentDialog)> dialog;
};

class Gazda {
public:
    static constexpr int kVersiunePrincipala = simulata::kVersiunePrincipala;
    static constexpr int kBuild = simulata::kBuild;

    Gazda();
    ~Gazda();  // unloads a loaded add-on (FreeData) first
    Gazda(const Gazda&) = delete;
    Gazda& operator=(const Gazda&) = delete;

    // The host of this process, null when there is none.
    static Gazda* Curenta();

    // --- the add-on ---------------------------------------------------------------------------------
    // Loads an add-on linked into this process, then calls CheckEnvironment, RegisterInterface and
    // Initialize, each only when the one before succeeded. One add-on at a time, from the main thread:
    // anything else throws std::logic_error.
    const PornireAddOn& IncarcaAddOnul(GetExportedFuncAddrsProc* exporturi, SetImportedFuncAddrsProc* importuri);
    // The same for an add-on file, looked up by the two exported names.
    const PornireAddOn& IncarcaAddOnulDinFisier(const std::string& cale);
    // FreeData (when Initialize ran), the table taken back, the add-on's registrations and queued calls
    // forgotten, the file closed. Nothing when no add-on is loaded.
    void DescarcaAddOnul();
    const PornireAddOn& AddOnul() const { return pornire_; }
    bool AddOnIncarcat() const { return pornire_.incarcat; }
    API_Token Jetonul() const { return jeton_.load(); }

    // --- test controls ------------------------------------------------------------------------------
    const TabelFunctiiGazda& Tabelul() const { return tabel_; }
    // Leaves the operation's entry empty (the add-on's wrapper then answers kOperatieLipsa), or fills it
    // again. Main thread, while no other thread calls the host.
    void GolesteIntrarea(api::IdOperatie operatie);
    void RefaIntrarea(api::IdOperatie operatie);
    // The k-th call of the operation from now on (1 = the next) answers `cod` without running.
    void ImpuneCodul(api::IdOperatie operatie, int al_catelea, GSErrCode cod);
    // The k-th call of the operation from now on runs, and then answers `cod` (a refusal of what it did).
    void ImpuneCodulDupaEfect(api::IdOperatie operatie, int al_catelea, GSErrCode cod) {
        controale_.ImpuneCodulDupaEfect(operatie, al_catelea, cod);
    }
    // The k-th call of the operation from now on throws `exceptie` into its caller without running.
    void ImpuneExceptia(api::IdOperatie operatie, int al_catelea, std::exception_ptr exceptie) {
        controale_.ImpuneExceptia(operatie, al_catelea, std::move(exceptie));
    }
    int NumarApeluri(api::IdOperatie operatie) const { return controale_.NumarApeluri(operatie); }
    std::vector<ApelJurnalizat> Jurnalul() const { return controale_.Jurnalul(); }
    void GolesteJurnalul() { controale_.Goleste(); }
    // Operations called from a thread where the host refuses them, and the host's own main-thread
    // functions called elsewhere; a sound add-on leaves this empty.
    std::vector<std::string> IncalcarileDeFir() const { return controale_.IncalcarileDeFir(); }
    // Host memory blocks not yet released.
    std::size_t BlocuriNeeliberate() const { return blocuri_.Vii(); }
    std::size_t MarimeaBlocului(GSHandle maner) const { return blocuri_.Marimea(maner); }
    // The k-th allocation of a host block from now on (1 = the next) fails, as when memory is short: the
    // add-on's (AlocaManer answers kFaraMemorie) or the host's own for a memo or a list (the operation answers
    // kFaraMemorie and keeps nothing). 0 takes it back.
    void EsueazaAlocarea(int a_cata) { blocuri_.EsueazaAlocarea(a_cata); }
    // The k-th allocation of a host block from now on (1 = the next), whoever asks for it, gives its size as
    // `marime` bytes while the records are written in it whole: a count handed out with the block then says
    // more than the block holds. 0 takes it back.
    void MicsoreazaAlocarea(int a_cata, std::size_t marime) { blocuri_.MicsoreazaAlocarea(a_cata, marime); }
    // Modal alerts run the loop's queued calls while they are open, as the host's modal loop does (a second
    // delivery of a command then runs inside the consent dialog of the first). Off unless a test or the
    // host program turns it on.
    void BuclaInAlerte(bool da);
    int CereriDePastrare() const { return addon_.cereri_de_pastrare; }

    // --- the main-thread loop -----------------------------------------------------------------------
    // How the next call put in the loop's queue is delivered.
    void UrmatorulApelDinBucla(Livrare livrare, std::chrono::milliseconds intarziere = {});
    // Runs the loop until `pana_cand` holds (true) or `limita` passes (what `pana_cand` says then);
    // without a condition it runs the whole time and answers true. `pana_cand` is asked between calls.
    bool Pompeaza(std::chrono::milliseconds limita, const std::function<bool()>& pana_cand = {});
    // Runs the calls that are due now, those already queued when it starts; returns how many ran.
    int RuleazaCeEScadent();
    std::size_t ApeluriInCoada() const { return coada_.Numar(); }
    // True while the host is inside a call into the add-on (an entry point or a handler).
    bool InTratare() const { return apeluri_.InTratare(); }

    // --- menus, services, events ---------------------------------------------------------------------
    const std::vector<MeniuInregistrat>& Meniurile() const { return meniuri_.Toate(); }
    const MeniuInregistrat* Meniul(short resursa) const { return meniuri_.Gaseste(resursa); }
    bool ServiciulEsteInregistrat(GSType cod, int versiune) const { return servicii_.EsteInregistrat(cod, versiune); }
    int MascaEvenimentelor() const { return addon_.masca_evenimente; }

    // --- the scripted user ----------------------------------------------------------------------------
    // Picks a row of a menu: the menu's handler runs with it. kIdGresit for a menu or row that does not
    // exist or a menu without a handler; otherwise the handler's code.
    GSErrCode AlegeDinMeniu(short resursa, short rand);
    // The button (from 1) the next alert is answered with; without one, alerts take their first button.
    void AdaugaRaspunsLaAlerta(short buton) { alerte_.AdaugaRaspuns(buton); }
    // By hand: `intrebare` gives the button of an alert no answer was queued for.
    void IntreabaLaAlerta(Alerte::Intrebare intrebare) { alerte_.Intreaba(std::move(intrebare)); }
    // The same, but the user answers only after `dupa` and once `cand` holds (asked on the main thread, which
    // stays inside the alert meanwhile; at most kAsteptareMaximaLaAlerta): an answer that comes late.
    void AdaugaRaspunsIntarziat(short buton, std::chrono::milliseconds dupa, std::function<bool()> cand = {}) {
        alerte_.AdaugaRaspuns(buton, dupa, std::move(cand));
    }
    // The alerts shown, the last kAlertePastrate of them, oldest first.
    const JurnalMarginit<AlertaInregistrata>& Alertele() const { return alerte_.Inregistrate(); }
    std::size_t RaspunsuriNefolosite() const { return alerte_.RaspunsuriRamase(); }
    // Queues an action of the user for the modal dialogs to come: each dialog plays the queued actions in
    // order until it closes, and leaves the rest for the next one; with nothing queued the user closes the
    // window (cancel). See Dialoguri.hpp.
    void AdaugaPasInDialog(PasDialog pas) { dialoguri_.AdaugaPas(std::move(pas)); }
    std::size_t PasiDeDialogRamasi() const { return dialoguri_.PasiRamasi(); }
    // Every modal dialog shown, in the order they opened.
    const JurnalMarginit<DialogInregistrat>& Dialogurile() const { return dialoguri_.Inregistrate(); }
    // Dialogs the add-on made and has not destroyed.
    std::size_t DialoguriNedistruse() const { return dialoguri_.Vii(); }

    // --- the project and the host's own actions ---------------------------------------------------------
    bool ProiectDeschis() const { return proiect_.Deschis(); }
    const Model& Modelul() const { return proiect_.Modelul(); }
    // Opens a project: the open one is closed first (close event), then the open event.
    void DeschideModelul(Model model);
    // Opens a project file; when it cannot be read nothing happens and `eroare` says why.
    bool DeschideProiectul(const platforma::TextLat& cale, std::string& eroare);
    // Save as: the file is written and the open project takes its path and name.
    bool SalveazaProiectul(const platforma::TextLat& cale, std::string& eroare);
    // A new project (the open one closed first): the new event, or new-and-reset.
    void ProiectNou(bool cu_resetare = false);
    // When the host opens a project file for an add-on ('OPEN'), it asks whether to save the open project
    // first: the scripted user cancels there the next `de_cate_ori` times, and nothing is opened (kAnulat).
    void RenuntaLaDeschideri(int de_cate_ori) { proiect_.RenuntaLaDeschideri(de_cate_ori); }
    // The open project counts as brought from an older version of the host: every new zone is refused.
    void DinVersiuneVeche(bool veche) { proiect_.DinVersiuneVeche(veche); }
    // The environment flag for automatic zones ('GATF').
    bool IndicatorulZonelor() const { return proiect_.IndicatorulZonelor(); }
    void PuneIndicatorulZonelor(bool pornit) { proiect_.PuneIndicatorulZonelor(pornit); }
    // The host's group suspension ('ISSG', 'SUSP').
    bool GrupuriSuspendate() const { return proiect_.GrupuriSuspendate(); }
    void PuneGrupuriSuspendate(bool da) { proiect_.PuneGrupuriSuspendate(da); }
    // The user reserves (or releases) Project Info of the open Teamwork project.
    void RezervaInfoProiectul(bool rezervat) { proiect_.RezervaInfoProiectul(rezervat); }
    // Another member of the open Teamwork project's team holds every add-on object it has.
    void ObiecteleAddOnRezervateDe(const GS::UniString& membru) {
        for (const ObiectAddOn& obiect : proiect_.Modelul().obiecte_addon) proiect_.RezervaObiectulAddOn(obiect.guid, membru);
    }
    // Whether the autotexts listed with Project Info include the dates (a host that lists none: off).
    void ListeazaDatele(bool da) { proiect_.PuneListareaDatelor(da); }
    // Whether a write of the reference levels keeps the host's own names (off: it takes the names written).
    void PastreazaNumeleCotelor(bool da) { proiect_.PuneNumeleCotelorPastrate(da); }
    // The host refuses to give one of its special folders ('GSPF'), or gives it again.
    void RefuzaDosarulSpecial(API_SpecFolderID fel, bool refuza) { proiect_.RefuzaDosarulSpecial(fel, refuza); }
    // The host refuses to read this attribute type from another project file.
    void RefuzaAtributeleDinFisier(API_AttrTypeID tip, bool refuza) { proiect_.RefuzaAtributeleDinFisier(tip, refuza); }
    // A save for an older version leaves the copy open (off: the project keeps its own file), and the host
    // saves only for the version just before its own, refusing 25 and 26.
    void DeschideCopiaVeche(bool da) { proiect_.DeschideCopiaVeche(da); }
    void DoarVersiuneaDinainte(bool da) { proiect_.DoarVersiuneaDinainte(da); }
    // Closes the open project (close event); the host then has no project.
    void InchideProiectul();
    // Quits: the quit event, then the add-on is unloaded.
    void Iesire();
    // Undo: the model goes back to its state before the last step. False when there is no step to undo
    // or an add-on handler is running.
    bool Anuleaza();
    // Redo: the last step Undo took back is made again. False when there is none or an add-on handler is running.
    bool Reface();
    std::vector<GS::UniString> NumelePasilor() const { return proiect_.NumelePasilor(); }  // oldest first
    bool InPas() const { return proiect_.InPas(); }

    // The check every model-changing operation makes first: kInAfaraPasului outside an undo step.
    GSErrCode CerePas() const { return proiect_.CerePas(); }
    // Changes the model the way a model-changing operation does, under that check.
    GSErrCode SchimbaModelul(const std::function<void(Model&)>& schimbare);

    void Observa(Observatori observatori);

    // --- windows, selection, highlighting, toolbox (Simulata/Vedere.hpp) --------------------------------
    Vedere& Vederea() { return vedere_; }
    const Vedere& Vederea() const { return vedere_; }
    // The scripted user selects (adding to the selection or replacing it), drags a marquee over elements, or
    // clears the selection; the add-on's selection-change handler, when it installed one, is told after each.
    // False, with nothing changed, when an element does not exist.
    bool UtilizatorulSelecteaza(const std::vector<API_Neig>& elemente, bool adauga = false);
    bool UtilizatorulTrageMarchiza(API_SelTypeID fel, const std::vector<GS::Guid>& cuprinse);
    void UtilizatorulDeselecteaza();

    // --- the point and line input (Simulata/Ferestre/Clicuri.hpp) ----------------------------------------------------
    // The user's next action at the point or line input: a click at (x, y) or Esc. With nothing queued the
    // user presses Esc.
    void AdaugaClic(double x, double y) { clicuri_.Adauga(ClicUtilizator::In(x, y)); }
    void AdaugaEsc() { clicuri_.Adauga(ClicUtilizator::Esc()); }
    std::size_t ClicuriRamase() const { return clicuri_.Ramase(); }
    const std::vector<CerereDeClic>& CererileDeClic() const { return clicuri_.Cererile(); }
    // Told of each input once the user answered it.
    void ObservaClicurile(std::function<void(const CerereDeClic&)> observator) {
        clicuri_.Observa(std::move(observator));
    }

    // --- the host's own dialogs during a call (Simulata/DialoguriGazdei.hpp) ---------------------------------
    // The next call of `operatie` shows `dialog` among the system's windows and stays inside until one of its
    // buttons is pressed (then it runs) or `limita` passes (then it answers kAnulat).
    void ArataDialogLaApel(api::IdOperatie operatie, DialogGazdei dialog, std::chrono::milliseconds limita) {
        dialoguri_gazdei_.Arma(operatie, std::move(dialog), limita);
    }
    std::vector<DialogGazdeiAratat> DialogurileGazdei() const { return dialoguri_gazdei_.Aratate(); }
    // The host asks before it works on elements of a story other than the one in view ("unseen Stories"), and
    // waits `limita` for a button; std::nullopt (the default) asks nothing.
    void IntreabaDeEtajeNevazute(std::optional<std::chrono::milliseconds> limita) {
        dialoguri_gazdei_.IntreabaDeEtajeNevazute(limita);
    }
    // How long a dialog the host raises of itself (a zone's "No closed polygon") waits before it closes as
    // cancelled.
    void LimitaDialogurilorGazdei(std::chrono::milliseconds limita) { dialoguri_gazdei_.PuneLimita(limita); }
    // Told of each such dialog once it closed (answered or not).
    void ObservaDialogurileGazdei(std::function<void(const DialogGazdeiAratat&)> observator) {
        dialoguri_gazdei_.Observa(std::move(observator));
    }

    // --- palettes and their browser items' pages (Simulata/Ferestre/Paletele.hpp) ------------------------------------
    const std::vector<PaletaInregistrata>& PaleteleInregistrate() const { return palete_.inregistrate; }
    const std::map<short, PaletaVie>& Paletele() const { return palete_.Vii(); }
    // The live palette made from this resource: the record (null when none) or its number (0 when none).
    PaletaVie* PaletaDinResursa(short resursa) { return palete_.DinResursa(resursa); }
    short NumarulPaletei(short resursa) const { return palete_.NumarulDinResursa(resursa); }
    // The page a browser item shows at this address (UTF-8, exact); the browser reaches no network.
    void PunePagina(const std::string& adresa, std::string html) { palete_.PunePagina(adresa, std::move(html)); }
    // The client size the host remembers for a palette's GUID, as from an earlier run.
    void AmintestePaleta(const API_Guid& guid, int latime, int inaltime) { palete_.Aminteste(guid, latime, inaltime); }
    // The host's palette control: the message goes to every registered palette's callback; the answer the
    // last one wrote, nothing when none is registered.
    std::optional<bool> TrimiteMesajulPaletelor(int mesaj);
    // The scripted user: the palette's close box (false when the add-on refused), a resize by the edges,
    // docking or undocking it, an address typed into a browser item (a page of another site).
    bool UtilizatorulInchidePaleta(short paleta);
    bool UtilizatorulRedimensioneazaPaleta(short paleta, int dx, int dy);
    bool UtilizatorulAndocheazaPaleta(short paleta, bool andocata);
    bool UtilizatorulNavigheaza(short paleta, short element, const std::string& adresa);
    // Runs a script in a browser item's page as the page itself does (its calls reach the add-on); the
    // script's value as text, nothing when it threw or there is no such page.
    std::optional<std::string> RuleazaInPagina(short paleta, short element, const std::string& script);

    // --- the main window in the system's windows, for the badge (Simulata/Ferestre/FereastraPrincipala.hpp) -----------
    FereastraPrincipala& Ecranul() { return fereastra_principala_; }

private:
    // The table's entry of one operation: finds the host and sends the call through Apel to the member function
    // `Metoda` of the operation's domain, made from the components that domain reaches (Tabel.cpp).
    template <api::IdOperatie Operatie, auto Metoda, typename Tip = decltype(Metoda)>
    struct Intrare;
    // A domain's operations with the components they reach.
    template <typename Operatii>
    Operatii OperatiilePentru();
    // Puts a domain's operations into the full table.
    template <typename Operatii>
    void Inscrie();
    void UmpleTabelul();

    // The path every operation call takes: thread rule, count, imposed code, journal, then the operation.
    template <typename Corp>
    GSErrCode Apel(api::IdOperatie operatie, API_Token jeton, std::string argumente, Corp&& corp);

    bool PeFirulPrincipal() const { return std::this_thread::get_id() == firul_principal_; }
    // Records a host-side function called off the main thread; true when the caller may go on.
    bool VerificaFirul(const char* functie);
    bool RuleazaUnApel();
    // The modal loop of an open alert: the calls due now run, inside the handler that opened it.
    void RuleazaInBuclaModala();
    int RuleazaTimereleDePagina();  // the pages' timers that are due; how many ran
    void TrimiteEvenimentul(API_NotifyEventID eveniment);
    void AnuntaSchimbareaSelectiei();
    // A project comes in place of the open one: the open one closed (its event), the view anew, the event.
    void IntraInProiect(Model model, API_NotifyEventID eveniment);
    const PornireAddOn& PornesteAddOnul(GetExportedFuncAddrsProc* exporturi, SetImportedFuncAddrsProc* importuri);

    const std::thread::id firul_principal_;
    TabelFunctiiGazda tabel_;
    TabelFunctiiGazda tabel_plin_;  // every entry, for RefaIntrarea

    // The components.
    Controale controale_;  // the journal of calls and the imposed codes
    Blocuri blocuri_;
    CoadaBuclei coada_;
    RegistruServicii servicii_;
    Meniuri meniuri_;
    Alerte alerte_;
    Dialoguri dialoguri_;
    Palete palete_;
    Proiectul proiect_;
    Vedere vedere_;
    StareaAddOnului addon_;
    FereastraPrincipala fereastra_principala_;  // outlives the add-on, which is unloaded first
    ApeluriInAddOn apeluri_;  // every call from the host into the add-on goes through it
    RegistreElemente registre_elemente_;  // what the element reads work out once
    IndexSuprascrieri index_suprascrieri_;  // the graphic overrides by GUID
    NumeleAtributelorTinute numele_atributelor_;  // what a new attribute's name is checked against
    TinutLaZi<short> ultimul_id_etaj_;             // what a new story's id follows
    Clicuri clicuri_;
    DialoguriGazdei dialoguri_gazdei_;

    // Loading the add-on.
    PornireAddOn pornire_;
    IntrariAddOn intrari_;
    SetImportedFuncAddrsProc* importuri_ = nullptr;
    std::unique_ptr<BibliotecaDinamica> biblioteca_;
    std::atomic<API_Token> jeton_{0};
    API_Token ultimul_jeton_ = 0;
    bool terminata_ = false;
};

template <typename Corp>
GSErrCode Gazda::Apel(api::IdOperatie operatie, API_Token jeton, std::string argumente, Corp&& corp) {
    const bool principal = PeFirulPrincipal();
    std::optional<GSErrCode> impus, dupa_efect;
    std::exception_ptr exceptie;
    const std::size_t intrare =
        controale_.Incepe(operatie, std::move(argumente), principal, impus, exceptie, dupa_efect);
    if (exceptie) {
        controale_.Termina(intrare, api::kEroareGenerala);
        std::rethrow_exception(exceptie);
    }
    GSErrCode rezultat = NoError;
    if (!principal && api::kOperatii[static_cast<std::size_t>(operatie)].fir == api::Fir::FirPrincipal) {
        controale_.IncalcareDeFir(operatie);
        rezultat = api::kFirGresit;
    } else if (impus) {
        rezultat = *impus;
    } else if (jeton == 0 || jeton != jeton_.load()) {
        rezultat = api::kParametriGresiti;
    } else if (const GSErrCode dialog = dialoguri_gazdei_.InainteDe(operatie); dialog != NoError) {
        rezultat = dialog;  // the host's own dialog went unanswered
    } else {
        const std::uint64_t semn = blocuri_.Semn();
        try {
            rezultat = corp();
            if (dupa_efect) rezultat = *dupa_efect;
        } catch (const std::bad_alloc&) {
            // What the operation took before memory ran short goes back, as the host's own clean-up does.
            blocuri_.ElibereazaDeLa(semn);
            rezultat = api::kFaraMemorie;
        }
    }
    controale_.Termina(intrare, rezultat);
    return rezultat;
}

}  // namespace simulata
