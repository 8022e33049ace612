#pragma once
// One project attribute with its name: the one reader of a single attribute by type and index. Main thread.
#include "Api/Atribute.hpp"
#include "Api/Elemente.hpp"
#include "Api/GS/UniString.hpp"

namespace setari {

// Asks the host for the attribute whose type and index `atribut` carries, with its name into `nume`. True when
// the host gave it: `atribut` is then the host's whole record (its name pointer cleared). False when the host
// refused: `atribut` is left as it was. Throws nothing, logs nothing.
bool IaAtributul(API_Attribute& atribut, GS::UniString& nume);

// The GUID of the attribute of that type and index, read as IaAtributul reads it; null when the host does not give it.
API_Guid GuidulAtributului(API_AttrTypeID tip, API_AttributeIndex index);

}  // namespace setari
