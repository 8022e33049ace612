#pragma once
// One descriptor per attribute type of the host's list (KERVO_TIPURI_ATRIBUTE): what the host does with an
// attribute of that type beyond its header: its part of the record, its definition data handed out in host blocks,
// given back and taken in, and what deleting some of them does to the model. The table is made from the list, and
// a type's descriptor is made from a struct that must name every function below, so a type the list gains, or a
// type that lacks a function, does not build. A type with no definition data says so by taking `FaraDefinitii`,
// one that nothing holds back from deletion and nothing follows `FaraUrmari`.
#include <functional>
#include <set>

#include "Api/Atribute.hpp"
#include "Simulata/Memorie/Blocuri.hpp"
#include "Simulata/Model.hpp"

namespace simulata {

// What deleting some attributes of one type does besides removing them.
struct UrmariStergere {
    bool implicite = false;               // the tools' defaults change too
    std::function<void(Model&)> aplica;   // on the model the deleted ones have left, when set
};

struct DescriptorAtribut {
    // Model → record: the type's part of the record (the header is filled before).
    void (*umple)(const Atribut& atribut, API_Attribute& inregistrare);
    // The type's definition data in new blocks (`definitii` comes empty); and those blocks given back and emptied,
    // false when one is not a live block of this host.
    void (*da_definitiile)(const Atribut& atribut, Blocuri& blocuri, API_AttributeDefExt& definitii);
    bool (*elibereaza_definitiile)(Blocuri& blocuri, API_AttributeDefExt& definitii);
    // Record → model: the type's part of the record and, when given, the definition data into `atribut`; the host's
    // code for what it would not keep.
    GSErrCode (*ia)(const Model& model, Blocuri& blocuri, Atribut& atribut, const API_Attribute& inregistrare,
                    const API_AttributeDefExt* definitii);
    // Deleting: the host's refusal for one attribute that may not go; then, with every one to go known (`sterse`),
    // a refusal or what becomes of those that took them.
    GSErrCode (*poate_fi_sters)(const Model& model, const Atribut& atribut);
    GSErrCode (*urmari_stergere)(const Model& model, const std::set<API_AttributeIndex>& sterse, UrmariStergere& urmari);
};

// A type's descriptor from its struct, which must name each function.
template <typename Tip>
consteval DescriptorAtribut DescriptorAtributDin() {
    return {Tip::Umple, Tip::DaDefinitiile, Tip::ElibereazaDefinitiile, Tip::Ia, Tip::PoateFiSters, Tip::UrmariStergere};
}

// A type the host keeps no definition data for.
struct FaraDefinitii {
    static void DaDefinitiile(const Atribut&, Blocuri&, API_AttributeDefExt&) {}
    static bool ElibereazaDefinitiile(Blocuri&, API_AttributeDefExt&) { return true; }
};

// A type any attribute of which may be deleted, with nothing that follows.
struct FaraUrmari {
    static GSErrCode PoateFiSters(const Model&, const Atribut&) { return NoError; }
    static GSErrCode UrmariStergere(const Model&, const std::set<API_AttributeIndex>&, simulata::UrmariStergere&) {
        return NoError;
    }
};

// Each type's descriptor, defined in its own file under Atribute/Tipuri.
#define KERVO_DESCRIPTOR_ATRIBUT(gazda, nume, cuvant) extern const DescriptorAtribut kAtribut##nume;
KERVO_TIPURI_ATRIBUTE(KERVO_DESCRIPTOR_ATRIBUT)
#undef KERVO_DESCRIPTOR_ATRIBUT

// The descriptor of a type of the list; none for a number outside it.
const DescriptorAtribut* DescriptorulAtributului(TipAtribut tip);

}  // namespace simulata
