#pragma once
// One descriptor per attribute type of the host's list (KERVO_TIPURI_ATRIBUTE): what the host does with an
// attribute of that type beyond its header: its part of the record, its definition data handed out in host blocks,
// given back and taken in, and what deleting some of them or changing one does to the model. The table is made from
// the list, and a type's descriptor is made from a struct that must name every function below, so a type the list
// gains, or a type that lacks a function, does not build. A type with no definition data says so by taking
// `FaraDefinitii`, one that nothing holds back from deletion and nothing follows `FaraUrmari`, one whose change
// touches nothing else `FaraUrmariLaSchimbare`; a type's typed fields come with `CuCampuri<its list>`
// (CampuriAtribute.hpp).
#include <functional>
#include <set>
#include <string_view>

#include "Api/Atribute.hpp"
#include "Simulata/Elemente/Tipuri/CampuriFisier.hpp"
#include "Simulata/Memorie/Blocuri.hpp"
#include "Simulata/Model.hpp"

namespace simulata {

// What deleting some attributes of one type, or changing one, does besides that.
struct Urmari {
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
    GSErrCode (*urmari_stergere)(const Model& model, const std::set<API_AttributeIndex>& sterse, Urmari& urmari);
    // Changing one: `inainte` as the model holds it, `dupa` as it is to be; what follows on the model.
    void (*urmari_schimbare)(const Model& model, const Atribut& inainte, const Atribut& dupa, Urmari& urmari);
    // The project file's "campuri": one member into the type's typed fields (a value of another type is refused,
    // and the reader keeps it in the bag); whether any field, or the one of a key, is present; the present ones
    // written in the list's order.
    tipuri::Citit (*citeste_camp)(std::string_view cheie, const rapidjson::Value& valoare, Atribut& atribut,
                                  tipuri::Gresit& gresit);
    bool (*are_campuri)(const Atribut& atribut);
    bool (*are_campul)(const Atribut& atribut, std::string_view cheie);
    void (*scrie_campuri)(const Atribut& atribut, ScriitorCampuri& scriitor);
};

// A type's descriptor from its struct, which must name each function.
template <typename Tip>
consteval DescriptorAtribut DescriptorAtributDin() {
    return {Tip::Umple,        Tip::DaDefinitiile,  Tip::ElibereazaDefinitiile, Tip::Ia,
            Tip::PoateFiSters, Tip::UrmariStergere, Tip::UrmariSchimbare,       Tip::CitesteCamp,
            Tip::AreCampuri,   Tip::AreCampul,      Tip::ScrieCampuri};
}

// A type's typed fields, list `C` of CampuriAtribute.hpp.
template <typename C>
struct CuCampuri {
    static tipuri::Citit CitesteCamp(std::string_view cheie, const rapidjson::Value& valoare, Atribut& atribut,
                                     tipuri::Gresit& gresit) {
        return tipuri::CitesteCampul(cheie, valoare, atribut.tipizate.Ale<C>(), gresit);
    }
    static bool AreCampuri(const Atribut& atribut) { return tipuri::AreCampuri(atribut.tipizate.Ale<C>()); }
    static bool AreCampul(const Atribut& atribut, std::string_view cheie) {
        bool are = false;
        C::Fiecare(atribut.tipizate.Ale<C>(),
                   [&](const char* nume, const auto& camp) { are = are || (camp.has_value() && cheie == nume); });
        return are;
    }
    static void ScrieCampuri(const Atribut& atribut, ScriitorCampuri& scriitor) {
        tipuri::ScrieCampurile(atribut.tipizate.Ale<C>(), scriitor);
    }
};

// A type the host keeps no definition data for.
struct FaraDefinitii {
    static void DaDefinitiile(const Atribut&, Blocuri&, API_AttributeDefExt&) {}
    static bool ElibereazaDefinitiile(Blocuri&, API_AttributeDefExt&) { return true; }
};

// A type whose change touches nothing but the attribute.
struct FaraUrmariLaSchimbare {
    static void UrmariSchimbare(const Model&, const Atribut&, const Atribut&, Urmari&) {}
};

// A type any attribute of which may be deleted or changed, with nothing that follows.
struct FaraUrmari : FaraUrmariLaSchimbare {
    static GSErrCode PoateFiSters(const Model&, const Atribut&) { return NoError; }
    static GSErrCode UrmariStergere(const Model&, const std::set<API_AttributeIndex>&, Urmari&) { return NoError; }
};

// Each type's descriptor, defined in its own file under Atribute/Tipuri.
#define KERVO_DESCRIPTOR_ATRIBUT(gazda, nume, cuvant) extern const DescriptorAtribut kAtribut##nume;
KERVO_TIPURI_ATRIBUTE(KERVO_DESCRIPTOR_ATRIBUT)
#undef KERVO_DESCRIPTOR_ATRIBUT

// The descriptor of a type of the list; none for a number outside it.
const DescriptorAtribut* DescriptorulAtributului(TipAtribut tip);

}  // namespace simulata
