#include "setari/atribute/IaAtributul.hpp"

#include "Api/ApelAtribute.hpp"

namespace setari {

bool IaAtributul(API_Attribute& atribut, GS::UniString& nume) {
    // A fresh record: only the type, the index and the place for the name go to the host.
    API_Attribute cerut{};
    cerut.header.typeID = atribut.header.typeID;
    cerut.header.index = atribut.header.index;
    GS::UniString citit;
    cerut.header.uniStringNamePtr = &citit;
    if (api::CitesteAtributul(&cerut) != NoError) return false;
    cerut.header.uniStringNamePtr = nullptr;
    atribut = cerut;
    nume = std::move(citit);
    return true;
}

API_Guid GuidulAtributului(API_AttrTypeID tip, API_AttributeIndex index) {
    API_Attribute atribut;
    atribut.header.typeID = tip;
    atribut.header.index = index;
    GS::UniString nume;
    return IaAtributul(atribut, nume) ? atribut.header.guid : API_Guid();
}

}  // namespace setari
