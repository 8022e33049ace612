/*
 * Keeps the one approved plan and answers questions about it: what type an operation counts as,
 * how much was used, whether time is up. Expiry has no timer here; it is noticed when the status
 * is asked for, the plan is stopped or the check is called directly. The label tables are built at
 * compile time from the shared lists of operations and sections.
 */
#include "model/PlanAprobat.hpp"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <span>
#include <utility>

#include "json/CitireOperatie.hpp"
#include "serviciu/IdAleator.hpp"
#include "jurnal/Jurnal.hpp"
#include "model/ListaSectiunilor.hpp"
#include "text/Text.hpp"

namespace modelare {

namespace {

struct Eticheta {
    std::string_view tip;
    std::string_view text;
};

// Takes two columns of each operation row, its name and its label, and drops the rest.
#define KERVO_ETICHETA(S, nume, fel, element, plan, undo, stare, indiciu, eticheta) Eticheta{nume, eticheta},
constexpr Eticheta kEtichete[] = {KERVO_TIPURI_OPERATII(KERVO_ETICHETA)};
#undef KERVO_ETICHETA

// The settings sections a plan never covers (those the list marks Intreaba), each with its own words. Each counts
// as the type "setare:" + its name.
#define KERVO_SECTIUNE_InPlan(nume, eticheta)
// The `plan` column is pasted onto the macro name, so it picks the expansion: the row "etaje"
// (InPlan) leaves nothing, the row "sablon" (Intreaba) leaves an entry. A new value in that column
// needs a macro of its own here.
#define KERVO_SECTIUNE_Intreaba(nume, eticheta) Eticheta{nume, eticheta},
#define KERVO_SECTIUNE_IN_AFARA(S, nume, descriere, stare, plan, eticheta) KERVO_SECTIUNE_##plan(nume, eticheta)
constexpr Eticheta kSectiuniInAfaraPlanului[] = {KERVO_SECTIUNI_SETARI(KERVO_SECTIUNE_IN_AFARA)};
#undef KERVO_SECTIUNE_IN_AFARA
#undef KERVO_SECTIUNE_Intreaba
#undef KERVO_SECTIUNE_InPlan
constexpr std::string_view kPrefixSetare = "setare:";

// The pointer leads into a constant table, so it stays valid for the whole run; null when nothing
// matches.
const Eticheta* Gaseste(std::span<const Eticheta> etichete, std::string_view tip) {
    for (const Eticheta& eticheta : etichete)
        if (eticheta.tip == tip) return &eticheta;
    return nullptr;
}

// What the plan did, for the log: "(N elemente, M pasi)".
std::string Bilant(const PlanAprobat& plan) {
    return "(" + std::to_string(plan.elemente_folosite) + " elemente, " + std::to_string(plan.pasi_facuti) + " pasi)";
}

}  // namespace

bool EsteTipCunoscut(std::string_view tip) { return Gaseste(kEtichete, tip) != nullptr; }

PlanAprobat& PlanulAprobat() {
    static PlanAprobat plan;
    return plan;
}

// "setare" with "sablon" gives "setare:sablon", while "setare" with "etaje" stays "setare". For
// another type the section is not looked at.
std::string TipulPentruPlan(const std::string& tip, const std::string& sectiune) {
    if (tip == "setare" && Gaseste(kSectiuniInAfaraPlanului, sectiune) != nullptr)
        return std::string(kPrefixSetare) + sectiune;
    return tip;
}

// Only adds to the totals; the budget is not compared here. A batch with 0 operations done still
// counts as a step.
void NumaraPasulInPlan(const std::string& id, std::int32_t facute) {
    PlanAprobat& plan = PlanulAprobat();
    if (!plan.activ || id != plan.id) return;  // a plan replaced or stopped meanwhile is not charged
    plan.elemente_folosite += facute;
    plan.pasi_facuti += 1;
}

// The plan ends at the very moment `expira` is reached. True comes once per plan, because the next
// call finds it inactive.
bool VerificaExpirareaPlanului() {
    PlanAprobat& plan = PlanulAprobat();
    if (!plan.activ || platforma::CeasulCurent().AcumStabil() < plan.expira) return false;
    legatura::ScrieInJurnal("plan " + plan.id + ": a expirat " + Bilant(plan));
    plan.activ = false;
    return true;
}

bool OprestePlanul() {
    bool oprit = false;
    PlanAprobat& plan = PlanulAprobat();
    // Expiry is checked first, so a plan already out of time is logged as expired, not as stopped,
    // and the answer is false.
    if (plan.activ && !VerificaExpirareaPlanului()) {
        legatura::ScrieInJurnal("plan " + plan.id + ": oprit " + Bilant(plan));
        oprit = true;
    }
    plan.activ = false;
    return oprit;
}

std::string RezumaPlanulActiv() {
    const PlanAprobat& plan = PlanulAprobat();
    if (!plan.activ || VerificaExpirareaPlanului()) return {};
    const auto ramas = plan.expira - platforma::CeasulCurent().AcumStabil();  // positive: not expired
    // Whole minutes, rounded down, plus one: 4 min 30 s shows 5, and 20 s shows 1 instead of 0.
    const auto minute = std::chrono::duration_cast<std::chrono::minutes>(ramas).count() + 1;
    return "„" + plan.titlu + "”: " + std::to_string(plan.pasi_facuti) + " pași făcuți, " +
           std::to_string(plan.elemente_folosite) + " din " + std::to_string(plan.max_elemente) +
           " elemente, mai are " + std::to_string(minute) + " minute.";
}

std::string GenereazaIdPlan() { return legatura::IdAleator('p', 12); }

std::string NumesteTipulPentruOm(std::string_view tip) {
    const Eticheta* eticheta = Gaseste(kEtichete, tip);
    // Operation types come first; "setare:sablon" is then looked up as "sablon" among the
    // sections. An empty label counts as none.
    if (eticheta == nullptr && tip.starts_with(kPrefixSetare))
        eticheta = Gaseste(kSectiuniInAfaraPlanului, tip.substr(kPrefixSetare.size()));
    return std::string(eticheta == nullptr || eticheta->text.empty() ? tip : eticheta->text);
}

// The mark comes on top of `maxim`: a limit of 300 can give 303 bytes, as "…" takes three in
// UTF-8.
std::string TaieTextul(const rapidjson::Value& obiect, std::string_view cheie, std::size_t maxim) {
    std::string text;
    comenzi::CitireOperatie(obiect).TextOptional(cheie, text);
    // Cut at a character boundary, so the text stays valid UTF-8.
    if (text.size() > maxim) text = platforma::TaieUtf8(text, maxim) + "…";
    return text;
}

}  // namespace modelare
