#pragma once
// Project attributes as the add-on sees them: the attribute types by the host's numbers, the header every
// attribute has, the definition data the host keeps beside the record, and the lists of one type's attributes
// and of indices.
#include <cstdint>
#include <vector>

#include "Compozite.hpp"
#include "GS/Guid.hpp"
#include "GS/UniString.hpp"
#include "Tipuri.hpp"

// The host's attribute type numbers.
enum API_AttrTypeID : std::int32_t {
    API_ZombieAttrID = 0,
    API_LayerID = 1,
    API_LinetypeID = 2,
    API_FilltypeID = 3,
    API_CompWallID = 4,
    API_MaterialID = 5,  // surfaces
    API_LayerCombID = 6,
    API_ZoneCatID = 7,
    API_ProfileID = 8,
    API_PenTableID = 9,
    API_BuildingMaterialID = 12,
};

// An attribute's index within its type, from 1.
using API_AttributeIndex = std::int32_t;

// Bits of a layer's flags.
inline constexpr std::uint32_t APILay_Hidden = 0x0001;
inline constexpr std::uint32_t APILay_Locked = 0x0002;

// What every attribute has. Asked for by type and index: the host then fills the rest, and writes the name
// into the string `uniStringNamePtr` points at, when it points at one.
struct API_Attr_Head {
    API_AttrTypeID typeID = API_ZombieAttrID;
    API_AttributeIndex index = 0;
    GS::Guid guid;
    std::uint32_t flags = 0;  // what a bit means depends on the type (layers: APILay_*)
    GS::UniString* uniStringNamePtr = nullptr;
};

// What a layer adds: its intersection group (elements of one group join where they meet).
struct API_LayerType {
    std::int32_t conClassId = 0;
};

struct API_Attribute {
    API_Attr_Head header;
    API_LayerType layer;
};

// One type's attributes in the host's order, as the listing gives them: headers without names.
using API_ListaAtribute = std::vector<API_Attribute>;

// An attribute's definition data: the lists the host keeps beside its record. The host hands them out in
// blocks of its own (DefinitiileAtributului), which the caller releases (ElibereazaDefinitiileAtributului), and
// takes them with a new or changed attribute; a type without such lists leaves them empty.
struct API_AttributeDefExt {
    // Composites: their skins from the outside in, `skinCount` API_CWallComponent records.
    std::int32_t skinCount = 0;
    GSHandle cwall_compItems = nullptr;
};

// Indices of one type's attributes, for a deletion.
using API_ListaIndiciAtribute = std::vector<API_AttributeIndex>;
