#pragma once
// The frame most attribute sections make their changes in, each in its own words: an existing attribute changed
// or deleted, described by the propose step; and, by the apply, a new one made as a copy of another, or the one
// named changed or deleted. What a section changes in the record, and how it finds the attribute a new one starts
// from, stay the section's. Main thread; the apply inside the change's undo step.
#include <functional>
#include <string>
#include <string_view>

#include "Api/Atribute.hpp"
#include "json/CitireOperatie.hpp"
#include "setari/SchimbareSetare.hpp"
#include "setari/atribute/ModificaAtributul.hpp"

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
};

// The names an operation of the frame gives: the attribute, its new name, and the one a new one copies.
struct NumeleAtributului {
    std::string nume, nume_nou, din;
};

// Reads `nume`, `nume_nou` and `din` as names into `numele`, through the operation's reader.
void CitesteNumeleAtributului(comenzi::CitireOperatie& citire, NumeleAtributului& numele);

// Whether an attribute of the type is named `nume` (letter case ignored): in the project, or made by an earlier
// operation of the request.
bool ExistaAtributul(API_AttrTypeID tip, const std::string& nume);

// "<fel> „nume” există deja": the refusal of a new one under a name taken.
std::string ExistaDeja(const FrazeAtribut& fraze, const std::string& nume);

// The propose step once the section has dealt with its new one: "nu există <fel> „nume”" unless it `exista`; a
// change described as "<Fel> „nume” → „nume_nou”" and the section's `text`, refused when it renames nothing and
// `schimba_ceva` is false; a deletion described as "ȘTERGE <fel> „nume”" and what follows it; any other action
// refused.
std::string PropuneSchimbareaSauStergerea(const FrazeAtribut& fraze, const NumeleAtributului& numele, bool exista,
                                          bool schimba_ceva, const std::string& text, SchimbareSetare& schimbare);

// The apply step: for the new one, a copy under `nume` of the attribute `sursa` finds; else the attribute named
// `nume`, deleted, or renamed to `nume_nou` (when given) and changed. `editare` writes the section's fields.
std::string AplicaCopiaSchimbareaSauStergerea(const FrazeAtribut& fraze, const NumeleAtributului& numele,
                                              const SchimbareSetare& schimbare,
                                              const std::function<bool(API_Attribute& sursa)>& sursa,
                                              const EditareAtribut& editare);

}  // namespace setari
