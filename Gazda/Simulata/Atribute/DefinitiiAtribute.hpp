#pragma once
// What each attribute type keeps beyond its header, as the host hands it out and takes it back: the kind's part
// of the record (a layer's intersection group, a line type's scale and kind, a fill's kind, a combination's
// count of layers, a pen set's two in-effect flags, a zone category's code, colour and stamp, a surface's colour,
// transparency, shine and texture, a profile's usages) and the definition data in host blocks (a composite's
// skins, a combination's table of layer states, a pen set's pens, a line type's dashes, a fill's pattern, a zone
// category's stamp parameters). The project keeps all of it in the attribute's typed fields
// (CampuriAtribute.hpp), so the project file and the undo steps hold it. Each type's part is its descriptor's (Atribute/Tipuri/DescriptorAtribut.hpp).
#include "Api/Atribute.hpp"
#include "Simulata/Memorie/Blocuri.hpp"
#include "Simulata/Model.hpp"

namespace simulata {

// The kind's part of the record, from the attribute.
void UmpleFelulAtributului(const Atribut& atribut, API_Attribute& inregistrare);

// The definition data of the attribute, in new blocks (none for a type without any).
void DaDefinitiile(const Atribut& atribut, Blocuri& blocuri, API_AttributeDefExt& definitii);

// Gives the blocks of definition data back and empties it; false when one is not a live block of this host.
bool ElibereazaDefinitiile(Blocuri& blocuri, API_AttributeDefExt& definitii);

// Writes the kind's part of the record and, when given, the definition data into `atribut` (a copy the caller
// then stores): kParametriGresiti for what the host would not keep (a negative intersection group, a count the
// block does not hold, a dash or a width out of range, a pattern or stamp parameters it cannot read, a text
// field without its zero, a transparency or shine out of range), kIdGresit for a building
// material that does not exist.
GSErrCode IaFelulSiDefinitiile(const Model& model, Blocuri& blocuri, Atribut& atribut, const API_Attribute& inregistrare,
                               const API_AttributeDefExt* definitii);

// The layer states of a combination: index to flags (hidden, locked, wireframe) and group
// (Atribute/Tipuri/CombinatieStraturi.cpp).
std::vector<std::pair<int, API_LayerStat>> StarileCombinatiei(const Atribut& combinatie);

// The kind number of a fill, by the word of its kind (Atribute/Tipuri/Hasura.cpp).
std::int32_t FelulHasurii(const Atribut& hasura);

}  // namespace simulata
