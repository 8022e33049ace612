#pragma once
// The open project as the host keeps it: whether one is open, its model and the undo history. The model
// changes only inside a named undo step, one step at a time; a step whose body fails is rolled back, and Undo
// brings back the model as it was before the last step.
#include <cstdint>
#include <functional>
#include <vector>

#include "GS/UniString.hpp"
#include "Simulata/Model.hpp"
#include "Tipuri.hpp"
#include "text/Text.hpp"

namespace simulata {

// A step of the undo history: its name and the model as it was before it.
struct PasAnulabil {
    GS::UniString nume;
    Model inainte;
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

    // The story the user looks at: no model change, so no step is needed. False for a story that does not exist.
    bool MergiLaEtaj(short index);

    // The check every model-changing operation makes first: kInAfaraPasului outside an undo step.
    GSErrCode CerePas() const;
    // Changes the model under that check.
    GSErrCode Schimba(const std::function<void(Model&)>& schimbare);

    // Runs `corp` as the undo step `nume`: kPasImbricat inside another step, kRefuzat without a project. The
    // model before it is kept for Undo, or brought back when `corp` fails or throws.
    GSErrCode RuleazaPas(const GS::UniString& nume, const std::function<GSErrCode()>& corp);
    bool InPas() const { return in_pas_; }
    // Undo: false when there is no step to undo or a step runs. The project keeps the file it was saved to.
    bool Anuleaza();
    std::vector<GS::UniString> NumelePasilor() const;  // oldest first

    // When the host opens a project file for an add-on, it asks whether to save the open project first: the
    // scripted user cancels there the next `de_cate_ori` times.
    void RenuntaLaDeschideri(int de_cate_ori) { deschideri_refuzate_ = de_cate_ori; }
    // The user's answer to that question: true (once per cancel asked for) when they cancel.
    bool UtilizatorulRenuntaLaDeschidere();

private:
    bool deschis_ = false;
    Model model_;
    std::vector<PasAnulabil> pasi_;
    bool in_pas_ = false;
    int deschideri_refuzate_ = 0;
    std::uint64_t revizie_ = 0;
};

}  // namespace simulata
