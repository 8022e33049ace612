/*
 * Reads one attribute and its definition data from the host, lets the caller's edit alter both in
 * memory, then writes them back in place or as a new attribute. The definition data sits in a
 * scope object, so that every return after the read gives it back. An error from the read or from
 * the edit ends the work before the write. Deletion is a single call of its own.
 */
#include "setari/atribute/ModificaAtributul.hpp"

#include "Api/ApelAtribute.hpp"
#include "json/Utf8DinUniString.hpp"
#include "model/ExplicaRefuzul.hpp"

namespace setari {

namespace {

// Definition data the host handed out, given back when the scope ends.
class DefinitiiDeLaGazda {
public:
    DefinitiiDeLaGazda(API_AttrTypeID tip, API_AttributeIndex index)
        : date_(api::DefinitiileAtributului(tip, index, &definitii_) == NoError) {
        if (!date_) definitii_ = {};  // a refusal: empty data, nothing to give back
    }
    ~DefinitiiDeLaGazda() {
        if (date_) api::ElibereazaDefinitiileAtributului(&definitii_);
    }
    // A second copy would give the same host data back twice.
    DefinitiiDeLaGazda(const DefinitiiDeLaGazda&) = delete;
    DefinitiiDeLaGazda& operator=(const DefinitiiDeLaGazda&) = delete;

    API_AttributeDefExt& Definitii() { return definitii_; }

private:
    // Must stay declared above `date_`: members are initialized in this order, and the call that
    // sets `date_` fills this one. The other way round, the `{}` would wipe what the host gave.
    API_AttributeDefExt definitii_{};
    bool date_;
};

std::string CodulRefuzului(const char* inceput, GSErrCode cod) {
    return std::string(inceput) + " (cod " + std::to_string(cod) + ")";
}

}  // namespace

std::string ModificaAtributul(API_AttrTypeID tip, API_AttributeIndex index, bool nou, std::string_view nume_nou,
                              const EditareAtribut& editare) {
    API_Attribute atribut{};
    atribut.header.typeID = tip;
    atribut.header.index = index;
    GS::UniString nume;
    atribut.header.uniStringNamePtr = &nume;
    if (const GSErrCode cod = api::CitesteAtributul(&atribut); cod != NoError)
        return CodulRefuzului("Archicad n-a dat atributul", cod);
    // Set again so that the write takes its name from `nume`, whatever the read left in the
    // header.
    atribut.header.uniStringNamePtr = &nume;
    DefinitiiDeLaGazda definitii(tip, index);
    // The header points at `nume`, so assigning it is enough to rename the attribute.
    if (!nume_nou.empty()) nume = comenzi::UniStringDinUtf8(nume_nou);
    if (nou) {
        // The source's index and guid must not go with the copy. They are cleared before the edit,
        // which therefore sees index 0 on a new attribute.
        atribut.header.index = 0;
        atribut.header.guid = {};
    }
    // Calling an empty std::function would throw, so an unset edit is skipped.
    if (editare) {
        if (std::string eroare = editare(atribut, definitii.Definitii()); !eroare.empty()) return eroare;
    }
    const GSErrCode cod = nou ? api::CreeazaAtributulCuDefinitii(&atribut, &definitii.Definitii())
                              : api::SchimbaAtributulCuDefinitii(&atribut, &definitii.Definitii());
    return modelare::RefuzulApelului(cod);
}

GSErrCode StergeAtributele(const API_Attr_Head& antet) {
    const API_ListaIndiciAtribute indici{antet.index};
    return api::StergeAtributele(antet.typeID, &indici);
}

}  // namespace setari
