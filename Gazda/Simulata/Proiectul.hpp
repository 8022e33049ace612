#pragma once
// The open project as the host keeps it: whether one is open, its model and the undo history. The model
// changes only inside a named undo step, one step at a time (a story's deletion, outside one too:
// StergeEtajul); a step whose body fails is rolled back, and Undo takes back what the last step changed.
#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <vector>

#include "Api/GS/UniString.hpp"
#include "Simulata/Model.hpp"
#include "Simulata/JurnalPas.hpp"
#include "Api/Tipuri.hpp"
#include "text/Text.hpp"

namespace simulata {

// A step of the undo history: its name and what it changed (JurnalPas.hpp).
struct PasAnulabil {
    GS::UniString nume;
    JurnalPas jurnal;
};

class Proiectul {
public:
    bool Deschis() const { return deschis_; }
    // Grows with every change of the model (an open, a close, a change, a rollback, an undo), so that what is
    // worked out from the model once can be kept until it changes.
    std::uint64_t Revizia() const { return revizie_; }
    const Model& Modelul() const { return model_; }

    // The host's own actions: a project comes in place of the open one, with a history of its own; the open
    // one closes; a save as gives the open project its file's path and name.
    void Deschide(Model model);
    void Inchide();
    void SalvatCa(platforma::TextLat cale, GS::UniString nume);
    // The same for a save in another kind of file (a template), or in another folder: the project is then
    // of that kind, and names its library files as the saved file does.
    void SalvatCa(platforma::TextLat cale, GS::UniString nume, FelFisierProiect fel,
                  std::vector<GS::UniString> biblioteci);

    // The story the user looks at: no model change, so no step is needed. False for a story that does not exist.
    bool MergiLaEtaj(short index);

    // The check every model-changing operation makes first: kInAfaraPasului outside an undo step.
    GSErrCode CerePas() const;
    // Changes the model under that check. `parti` names the parts besides the elements that the change may write,
    // for the step's journal (the elements are heard as they change); a change that names none may write any.
    GSErrCode Schimba(Parti parti, const std::function<void(Model&)>& schimbare);
    GSErrCode Schimba(const std::function<void(Model&)>& schimbare) { return Schimba(Parti::Toate, schimbare); }

    // Deletes the story at `pozitie` of the model's stories (ComenziEtaje.hpp), the caller having checked it is
    // not the only one. Inside a step, as any change. Outside one too, which no other change is: the host runs it
    // where the add-on asks, after the add-on's own undo step (a choice to be checked on the real host). Such a
    // deletion is in no step, so no Undo takes it back; the steps before it keep what they changed of the
    // elements, on the stories' new indices, and forget the elements of the deleted story, while a step that
    // changed the stories or the documentation, and every step before it, leave the history (what they
    // would bring back no longer fits the stories).
    GSErrCode StergeEtajul(std::size_t pozitie);

    // Changes the documentation's databases where the host makes them, outside any undo step (a new database, a
    // layout's settings): no Undo takes such a change back. Inside a step it belongs to the step, as any change.
    // Outside one, the steps that changed the documentation before it, and every step before them, leave the
    // history: what they would bring back is the documentation without this change.
    GSErrCode SchimbaDocumentatia(const std::function<void(Documentatie&)>& schimbare);

    // Changes the project's libraries (their list, what they give), which the host does outside any undo step,
    // inside one or not: no Undo takes such a change back, nor any earlier change of them. `schimbare` changes
    // model.biblioteca alone and answers false, having left it as it was, when it cannot be made (kEroareGenerala).
    GSErrCode SchimbaBiblioteca(const std::function<bool(Model&)>& schimbare);

    // Runs `corp` as the undo step `nume`: kPasImbricat inside another step, kRefuzat without a project. What it
    // changes is kept for Undo, or taken back when `corp` fails or throws.
    GSErrCode RuleazaPas(const GS::UniString& nume, const std::function<GSErrCode()>& corp);
    bool InPas() const { return in_pas_; }
    // The steps begun since the host started: tells one step from the next.
    std::uint64_t PasiIncepute() const { return pasi_incepute_; }
    // Undo: takes back what the last step changed, and only that; false when there is no step to undo or a step
    // runs. The project keeps the file it was saved to.
    bool Anuleaza();
    // Redo: makes again what the last Undo took back; false when there is none to redo or a step runs. A new step,
    // and any change the history cannot follow, leaves nothing to redo.
    bool Reface();
    std::vector<GS::UniString> NumelePasilor() const;  // oldest first

    // In a Teamwork project the user reserves Project Info before its rows may be created or changed: the
    // scripted user's reservation, which lasts until they release it.
    void RezervaInfoProiectul(bool rezervat) { info_rezervat_ = rezervat; }
    bool InfoProiectulRezervat() const { return info_rezervat_; }
    // Teamwork: the add-on object is held by this member (`membru` empty) or by that other member. The team's
    // reservation, no change of the model: made outside any step, and no Undo or Redo takes it back. False for an
    // object the project does not have.
    bool RezervaObiectulAddOn(const GS::Guid& guid, const GS::UniString& membru = {});
    // A new Project Info row: inside a step as any change; outside one too, where the host takes it at once and
    // no Undo takes it back (the steps before it keep it when they bring Project Info back).
    GSErrCode AdaugaRindInfo(CampInfoProiect camp);
    // Whether the host lists the date autotexts beside Project Info (a host of another language or version may
    // list none): on as the host starts, a switch for tests.
    bool ListeazaDatele() const { return listeaza_datele_; }
    void PuneListareaDatelor(bool da) { listeaza_datele_ = da; }
    // Whether a write of the reference levels keeps the host's own names of the two levels, taking only their
    // elevations (a host of another language or version may): off as the host starts, a switch for tests.
    bool PastreazaNumeleCotelor() const { return pastreaza_numele_cotelor_; }
    void PuneNumeleCotelorPastrate(bool da) { pastreaza_numele_cotelor_ = da; }

    // The host's environment flag for automatic zones ('GATF', 'CATF'): on as the host starts, kept across
    // projects, never part of a model or its undo.
    bool IndicatorulZonelor() const { return indicator_zone_; }
    void PuneIndicatorulZonelor(bool pornit) { indicator_zone_ = pornit; }
    // The host's group suspension ('ISSG', 'SUSP'): off as the host starts, kept across projects, never part of
    // a model or its undo.
    bool GrupuriSuspendate() const { return grupuri_suspendate_; }
    void PuneGrupuriSuspendate(bool da) { grupuri_suspendate_ = da; }
    // The open project came from an older version of the host, which then refuses every new zone
    // (kVersiuneVeche): a switch for tests and a scenario word.
    void DinVersiuneVeche(bool veche) { versiune_veche_ = veche; }
    bool EsteDinVersiuneVeche() const { return versiune_veche_; }

    // When the host opens a project file for an add-on, it asks whether to save the open project first: the
    // scripted user cancels there the next `de_cate_ori` times.
    void RenuntaLaDeschideri(int de_cate_ori) { deschideri_refuzate_ = de_cate_ori; }
    // The user's answer to that question: true (once per cancel asked for) when they cancel.
    bool UtilizatorulRenuntaLaDeschidere();

    // The host refuses to give one of its special folders ('GSPF'), as when the system has none: a switch for
    // tests, per folder kind.
    void RefuzaDosarulSpecial(int fel, bool refuza) {
        if (refuza)
            dosare_refuzate_.insert(fel);
        else
            dosare_refuzate_.erase(fel);
    }
    bool DosarulSpecialERefuzat(int fel) const { return dosare_refuzate_.contains(fel); }

    // The host refuses to read one attribute type from another project file: a switch for tests, per type.
    void RefuzaAtributeleDinFisier(int tip, bool refuza) {
        if (refuza)
            tipuri_refuzate_din_fisier_.insert(tip);
        else
            tipuri_refuzate_din_fisier_.erase(tip);
    }
    bool AtributeleDinFisierRefuzate(int tip) const { return tipuri_refuzate_din_fisier_.contains(tip); }

    // A save for an older version: whether the host then has the copy open (off as the host starts, the
    // project keeps its own file), and whether it saves only for the version just before its own, refusing
    // the ones further back. Switches for tests and scenario words.
    void DeschideCopiaVeche(bool da) { deschide_copia_veche_ = da; }
    bool DeschideCopiaVeche() const { return deschide_copia_veche_; }
    void DoarVersiuneaDinainte(bool da) { doar_versiunea_dinainte_ = da; }
    bool DoarVersiuneaDinainte() const { return doar_versiunea_dinainte_; }

private:
    void TineJurnalulDeLaCapat();
    // Takes back what `jurnal` kept, heard by a new journal, which is returned: it takes that back in turn, so Undo
    // gives the step Redo makes, and Redo the step Undo takes back.
    JurnalPas AnuleazaAscultat(const JurnalPas& jurnal);
    // The last step of `din` taken back and put last in `in`: Undo moves it from the history to Redo's, Redo back.
    bool MutaUltimulPas(std::vector<PasAnulabil>& din, std::vector<PasAnulabil>& in);

    bool deschis_ = false;
    Model model_;
    std::vector<PasAnulabil> pasi_;
    std::vector<PasAnulabil> refaceri_;  // what Redo makes, the last undone at the back
    bool in_pas_ = false;
    std::unique_ptr<JurnalPas> jurnal_;  // the running step's
    int deschideri_refuzate_ = 0;
    std::set<int> dosare_refuzate_;
    std::set<int> tipuri_refuzate_din_fisier_;
    bool info_rezervat_ = false;
    bool listeaza_datele_ = true;
    bool pastreaza_numele_cotelor_ = false;
    bool indicator_zone_ = true;
    bool grupuri_suspendate_ = false;
    bool versiune_veche_ = false;
    bool deschide_copia_veche_ = false;
    bool doar_versiunea_dinainte_ = false;
    std::uint64_t revizie_ = 0;
    std::uint64_t pasi_incepute_ = 0;
};

}  // namespace simulata
