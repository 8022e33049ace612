#pragma once
// The frame most attribute sections make their changes in, each in its own words: an existing attribute changed
// or deleted, described by the propose step; and, by the apply, a new one made as a copy of another, or the one
// named changed or deleted. A section's table of actions takes the frame's rows for the steps it shares; what a
// section changes in the record, how it finds the attribute a new one starts from, and how it describes a new one
// stay the section's. Main thread; the apply inside the change's undo step.
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "Api/Atribute.hpp"
#include "json/CitireOperatie.hpp"
#include "json/NumeVazut.hpp"
#include "setari/ActiuniSectiunii.hpp"
#include "setari/SchimbareSetare.hpp"
#include "setari/atribute/AtributulAles.hpp"
#include "setari/atribute/ModificaAtributul.hpp"
#include "setari/atribute/NumeDeAfisat.hpp"
#include "setari/atribute/NumeNouSauExistent.hpp"

namespace setari {

// One section's sentences for the frame.
struct FrazeAtribut {
    API_AttrTypeID tip;
    std::string_view actiune_noua;     // the action that makes a new one: "creeaza" or "copiaza"
    std::string_view fel;              // "hașura", as in "nu există hașura „X”"
    std::string_view fel_mare;         // "Hașura", as in "Hașura „X” → „Y”"
    std::string_view fara_schimbare;   // the refusal of a change that names nothing to change
    std::string_view urmarea_stergerii;  // after the name in the deletion's description: " (elementele ...)"
    std::string_view actiuni;          // the refusal of any other action
    std::string_view sursa_disparuta;  // at apply: the attribute a new one starts from is gone
    std::string_view disparut;         // at apply: the attribute named is gone
    // A section whose new one is always a copy of another: the refusal of a `din` the project lacks (the names it
    // has follow it), and what the new one's description says before its name ("Hașură nouă").
    std::string_view copia_fara_sursa = {};
    std::string_view copia_noua = {};
};

// The names an operation of the frame gives: the attribute, its new name, and the one a new one copies.
struct NumeleAtributului {
    std::string nume, nume_nou, din;
};

// One operation in the frame: the section's sentences and the names read; then, set by the section before its
// action runs, what the propose step needs (what a change of it says) or what the apply step needs (how the new
// one's start is found, how the section's fields are written). The frame's propose step resolves what the operation
// names into `gasit` (AlegeAtributulOperatiei): the attribute a change or deletion acts on, or the one that has the
// new one's name already.
struct OperatieAtribut {
    const FrazeAtribut* fraze = nullptr;
    NumeleAtributului numele{};
    AtributGasit gasit{};
    bool schimba_ceva = false;  // the change names something besides a new name
    std::string text{};         // what the change's description adds after the names
    std::function<bool(API_Attribute& sursa)> sursa{};  // unset: the attribute named `din`
    EditareAtribut editare{};
};

// Reads `nume`, `nume_nou` and `din` as names into `numele`, through the operation's reader (`nume_nou` as a name
// given: NumeDat; `nume` and `din` as names that find: NumeDeCautat).
void CitesteNumeleAtributului(comenzi::CitireOperatie& citire, NumeleAtributului& numele);

// "<fel> „nume” există deja": the refusal of a new one under a name taken.
std::string ExistaDeja(const FrazeAtribut& fraze, const std::string& nume);

// The frame's steps, past the check that the attribute is there. A copy of the attribute `din` under the name
// `nume`, described as "<copia_noua> „nume”, copie a lui „din”" and the section's text; a change described as
// "<Fel> „nume” → „nume_nou”" and the section's text, refused when it renames nothing and changes nothing; a
// deletion described as "ȘTERGE <fel> „nume”" and what follows it, `nume` the attribute's own name. At apply: the
// new one, a copy under `nume` of the attribute `sursa` finds (`din`, when unset); the attribute the propose step
// resolved, renamed to `nume_nou` (when given) and changed, or deleted.
std::string PropuneCopiaAtributului(OperatieAtribut& o, SchimbareSetare& schimbare);
std::string PropuneSchimbareaAtributului(OperatieAtribut& o, SchimbareSetare& schimbare);
std::string PropuneStergereaAtributului(OperatieAtribut& o, SchimbareSetare& schimbare);
std::string AplicaAtributulNou(OperatieAtribut& o, SchimbareSetare& schimbare);
std::string AplicaSchimbareaAtributului(OperatieAtribut& o, SchimbareSetare& schimbare);
std::string AplicaStergereaAtributului(OperatieAtribut& o, SchimbareSetare& schimbare);

// A frame step as a step of a section whose operation `P` holds the frame's part in `atribut`.
template <class P, std::string (*pas)(OperatieAtribut&, SchimbareSetare&)>
std::string PasulCadrului(P& p, SchimbareSetare& schimbare) {
    return pas(p.atribut, schimbare);
}

// The frame's rows of a section's table: the copy, the change and the deletion, every step the frame's.
template <class P>
inline constexpr ActiuneSectiune<P> kCopiazaAtributul = {
    "copiaza", PasulCadrului<P, PropuneCopiaAtributului>, PasulCadrului<P, AplicaAtributulNou>};
template <class P>
inline constexpr ActiuneSectiune<P> kModificaAtributul = {
    "modifica", PasulCadrului<P, PropuneSchimbareaAtributului>, PasulCadrului<P, AplicaSchimbareaAtributului>};
template <class P>
inline constexpr ActiuneSectiune<P> kStergeAtributul = {
    "sterge", PasulCadrului<P, PropuneStergereaAtributului>, PasulCadrului<P, AplicaStergereaAtributului>};

// "nu există <fel> „nume”": the refusal of any action but the new one on an attribute the project lacks.
std::string NuExistaAtributul(const OperatieAtribut& o);

// The propose step of a section in the frame: the attribute the operation names goes in `gasit`
// (AlegeAtributulOperatiei): for the new one, the one that has its name already, and the `din` it copies is looked
// up (refused for look-alikes); any other action, the section's table's or not, hears of a name the project lacks.
// Then the action's row, or the section's sentence of actions.
template <class P, std::size_t N>
std::string PropuneActiuneaAtributului(const ActiuneSectiune<P> (&actiuni)[N], P& p, SchimbareSetare& schimbare) {
    OperatieAtribut& o = p.atribut;
    const bool nou = schimbare.actiune == o.fraze->actiune_noua;
    if (std::string refuz = AlegeAtributulOperatiei(o.fraze->tip, o.numele.nume, nou, schimbare, o.gasit);
        !refuz.empty())
        return refuz;
    if (!nou && !o.gasit.gasit) return NuExistaAtributul(o);
    // The one a new one copies: a name only look-alikes answer to is refused here, one the project lacks by the action.
    NumeHotarat sursa;
    if (nou && !o.numele.din.empty())
        if (std::string refuz = HotarasteNumele(o.fraze->tip, "din", o.numele.din, ScopulNumelui::Cauta, sursa);
            !refuz.empty())
            return refuz;
    return PropuneActiunea(actiuni, p, schimbare, o.fraze->actiuni);
}

// The apply step: the action's row, or the section's sentence of actions (nothing is written).
template <class P, std::size_t N>
std::string AplicaActiuneaAtributului(const ActiuneSectiune<P> (&actiuni)[N], P& p, SchimbareSetare& schimbare) {
    return AplicaActiunea(actiuni, p, schimbare, p.atribut.fraze->actiuni);
}

}  // namespace setari
