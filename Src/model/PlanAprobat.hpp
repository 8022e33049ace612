#pragma once
// The plan the user approved in advance, within whose limits the assistant may change the model. Main thread.
// The change engine's own state, kept here below the subsystems because the menu, the project events and the
// commands that open another project stop it too, and the engine itself uses those subsystems.
#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <rapidjson/document.h>

#include "model/TipuriOperatii.hpp"
#include "platforma/Ceas.hpp"

namespace modelare {

// A story a plan allows: the host's id, which stays when stories added or deleted below move its index, and its
// name as the approval showed it (another name at that id is another story).
struct EtajAprobat {
    short id = 0;
    std::string nume;  // UTF-8
};

// The one plan of the add-on, kept in memory only. Ending it clears `activ` and leaves the rest as it was.
struct PlanAprobat {
    bool activ = false;
    std::string id;                  // "p" and 12 lower-case hex digits
    std::string titlu;               // as approved, at most 120 bytes and "…"
    std::set<std::string> tipuri;    // the allowed change types, in byte order; never "sterge"
    std::vector<EtajAprobat> etaje;  // the allowed stories, lowest first as approved; empty: every story
    std::int32_t max_elemente = 0;   // the budget of operations, 1 to 200
    std::int32_t elemente_folosite = 0;
    std::int32_t pasi_facuti = 0;
    platforma::Ceas::PunctStabil expira{};  // on the steady clock, so moving the wall clock does not move it
};

// The add-on's one plan.
PlanAprobat& PlanulAprobat();

// The type an operation of a batch counts as against a plan: "setare:" + `sectiune` for the settings sections
// that write files to the user's folders or bring in what another project holds (a plan that allows "setare"
// does not cover those, so the user is asked), else `tip` itself.
std::string TipulPentruPlan(const std::string& tip, const std::string& sectiune);

// Charges a batch that ran under the plan `id`: `facute` operations and one step. Nothing for another id.
void NumaraPasulInPlan(const std::string& id, std::int32_t facute);

// True when a plan was active and its time is up; it then ends, logged.
bool VerificaExpirareaPlanului();

// The active plan's one-line status, "" when no plan is active.
std::string RezumaPlanulActiv();

// Stops the active plan; true when an active, unexpired plan was stopped.
bool OprestePlanul();

// A new plan id: "p" and 12 lower-case hex digits.
std::string GenereazaIdPlan();

// A change type in the user's words; a text with no label comes back as it is.
std::string NumesteTipulPentruOm(std::string_view tip);

// A string member cut to its first `maxim` bytes followed by "…" when longer; "" when absent or not a string.
std::string TaieTextul(const rapidjson::Value& obiect, std::string_view cheie, std::size_t maxim);

// How much of `cererea_omului` a plan or a proposal in the chat keeps, with TaieTextul.
inline constexpr std::size_t kMaximCerereaOmului = 300;

}  // namespace modelare
