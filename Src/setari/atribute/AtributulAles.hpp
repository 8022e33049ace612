#pragma once
// The attribute an operation names, resolved once by its propose step and carried to its apply step in the change
// record (AtributAles), for every section that changes, renames or deletes an attribute by its name: the apply acts
// on what the dialog named, or refuses when it is no longer there under that name. Main thread.
#include <string>
#include <string_view>

#include "setari/SchimbareSetare.hpp"
#include "setari/atribute/ListeazaAtributele.hpp"

namespace setari {

// What the propose step found of the name: the project's attribute (its record and name as listed), or one an
// earlier operation of the request makes (`in_proiect` false, `atribut.nume` the name it gives), or neither.
struct AtributGasit {
    bool gasit = false;
    bool in_proiect = false;
    AtributCuNume atribut{};
    // The name as the dialog shows it.
    std::string NumeAfisat() const;
};

// At propose: the attribute `nume` (given under `membru`) names, by HotarasteNumele, to find: the project's, else
// one an earlier operation of the request makes; when found it is appended to `schimbare.atribute`. Gives the
// look-up's refusal (look-alikes, each named; hidden characters in a name not an attribute's own), and that of an
// attribute an earlier operation of the request deletes; else "" with `gasit` telling whether the name was found.
std::string AlegeAtributul(API_AttrTypeID tip, std::string_view nume, SchimbareSetare& schimbare, AtributGasit& gasit,
                           std::string_view membru = "nume");

// At propose, what a section's operation names by `nume`: for its new one (`nou`), the attribute that has the name
// already (HotarasteNumele, to make: refused for white space at its ends or hidden characters), which is not carried
// to the apply; else the one it acts on (AlegeAtributul). "" or the refusal; `gasit.gasit` tells whether one was found.
std::string AlegeAtributulOperatiei(API_AttrTypeID tip, std::string_view nume, bool nou, SchimbareSetare& schimbare,
                                    AtributGasit& gasit);

// At propose of a deletion: later operations of the request may no longer name the attribute.
void NoteazaStergerea(const SchimbareSetare& schimbare, std::size_t k = 0);

// At apply: the attribute the propose step resolved (the k-th), still there under that name, into `gasit`; false
// when it is gone or named otherwise now.
bool GasesteAtributulAles(const SchimbareSetare& schimbare, API_Attribute& gasit, std::size_t k = 0);
bool GasesteAtributulAles(const AtributAles& ales, API_Attribute& gasit);

// The index of the attribute the propose step resolved (the k-th); 0 for one an earlier operation makes, or none.
std::int32_t IndexulAles(const SchimbareSetare& schimbare, std::size_t k = 0);

// The refusal of a propose step whose attribute an earlier operation of the request deletes; "" when none does.
std::string RefuzulStergeriiAnterioare(const AtributAles& ales);

}  // namespace setari
