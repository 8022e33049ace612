#pragma once
// Changing an attribute, or making a new one from it, with its definition data, through one edit; and deleting
// one. Main thread, inside an undo step.
#include <functional>
#include <string>
#include <string_view>

#include "Api/Atribute.hpp"

namespace setari {

// Changes the attribute and its definition data in place: "" to have them written, an error text to write
// nothing. An empty one counts as one that answers "".
using EditareAtribut = std::function<std::string(API_Attribute& atribut, API_AttributeDefExt& definitii)>;

// Reads the attribute (type, index) with its name and definition data (empty when the host gives none), gives it
// the name `nume_nou` unless that is "", makes it a new attribute when `nou` (a copy under the new name), edits it
// and writes it. "" when written; "Archicad n-a dat atributul (cod C)" when it cannot be read; the edit's own
// text, nothing written; the host's refusal (modelare::RefuzulGazdei) when it will not write it. The definition data the
// host handed out is released on every path, a throwing edit's included.
std::string ModificaAtributul(API_AttrTypeID tip, API_AttributeIndex index, bool nou, std::string_view nume_nou,
                              const EditareAtribut& editare);

// Deletes the attribute the header names (its type and index): the host's code, 0 when deleted.
GSErrCode StergeAtributele(const API_Attr_Head& antet);

}  // namespace setari
