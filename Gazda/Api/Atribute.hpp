#pragma once
// Project attributes as the add-on sees them: the attribute types by the host's numbers, the header every
// attribute has, the definition data the host keeps beside the record, and the lists of one type's attributes
// and of indices.
#include <cstdint>
#include <utility>
#include <vector>

#include "Api/GS/HashTable.hpp"

#include "Api/Compozite.hpp"
#include "Api/Element.hpp"  // API_Coord, API_Sector, API_RGBColor
#include "Api/GS/Guid.hpp"
#include "Api/GS/UniString.hpp"
#include "Api/Tipuri.hpp"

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
inline constexpr std::uint32_t APILay_ForceToWire = 0x0010;
inline constexpr std::uint32_t APILay_Xref = 0x0020;  // came with an external reference; read only

// Bits of a line type's flags: its lengths in millimetres on paper, or scaled with the plan.
inline constexpr std::uint32_t APILine_FixScale = 0x0001;
inline constexpr std::uint32_t APILine_ScaleWithPlan = 0x0002;

// Bits of a fill's flags: scaled with the plan, and where it may be used.
inline constexpr std::uint32_t APIFill_ScaleWithPlan = 0x0001;
inline constexpr std::uint32_t APIFill_ForWalls = 0x0002;    // cut fills
inline constexpr std::uint32_t APIFill_ForPoly = 0x0004;     // drafting fills
inline constexpr std::uint32_t APIFill_ForCover = 0x0008;    // cover fills

// A layer combination's flag: the combination applied last (the one in effect).
inline constexpr std::uint32_t APILayerComb_InEffect = 0x0001;

// Kinds of a line type.
inline constexpr std::int32_t APILine_SolidLine = 0;
inline constexpr std::int32_t APILine_DashedLine = 1;

// What every attribute has. Asked for by type and index: the host then fills the rest, and writes the name
// into the string `uniStringNamePtr` points at, when it points at one.
struct API_Attr_Head {
    API_AttrTypeID typeID = API_ZombieAttrID;
    API_AttributeIndex index = 0;
    GS::Guid guid;
    std::uint32_t flags = 0;  // what a bit means depends on the type (layers: APILay_*)
    GS::UniString* uniStringNamePtr = nullptr;
    // The name in 8 bits, in the host's character code 99 (UTF-8), cut at 255 bytes: what the host writes into a
    // record it hands out with no string of the caller's to point at (an attribute read from another file), and
    // what a new attribute is named by when `uniStringNamePtr` gives none.
    char name[256] = {};
};

// Bits of a composite's header flags: the tools that may use it.
inline constexpr std::uint32_t APICWall_ForWall = 0x0001;
inline constexpr std::uint32_t APICWall_ForSlab = 0x0002;
inline constexpr std::uint32_t APICWall_ForRoof = 0x0004;
inline constexpr std::uint32_t APICWall_ForShell = 0x0008;

// What a composite adds: its total thickness (metres, the sum of its skins) and how many skins it has.
struct API_CompWallType {
    double totalThick = 0.0;
    std::int16_t skinNumber = 0;
};

// What a layer adds: its intersection group (elements of one group join where they meet).
struct API_LayerType {
    std::int32_t conClassId = 0;
};

// What a line type adds: its definition scale, the length of one repetition, its height, its kind
// (APILine_*; any other a symbol line) and how many dash items its definition data holds.
struct API_LinetypeType {
    double defineScale = 0.0;
    double period = 0.0;
    double height = 0.0;
    std::int32_t type = 0;
    std::int32_t nItems = 0;
};

// What a fill adds: its kind (0 vector, 1 symbol, 2 solid, 3 empty, 4 linear gradient, 5 radial gradient, 6
// image; the host may add others) and whether it is a percentage fill.
struct API_FilltypeType {
    std::int32_t subType = 0;
    bool percentFill = false;
    // Vector and symbol fills: the 8 × 8 bitmap shown where the pattern is too fine to draw, the pattern's spacing
    // along x and y, its angle (radians), and the two vectors of the cell it repeats in.
    unsigned char bitPat[8] = {};
    double hXSpac = 0.0;
    double hYSpac = 0.0;
    double hAngle = 0.0;
    API_Coord c1;
    API_Coord c2;
    // How many records its definition data hold: a vector fill's lines; a symbol fill's dots, straight lines, arcs
    // and solid areas.
    std::int32_t linNumb = 0;
    std::int32_t hotNum = 0;
    std::int32_t lineNum = 0;
    std::int32_t arcNum = 0;
    std::int32_t filNum = 0;
};

// One line of a vector fill: how far apart it repeats, its direction (radians), how far each repetition shifts
// along it, where it starts, and its dash parts (lPartNumb lengths from lPartOffs in the fill's list of lengths).
struct API_FillLine {
    double lFreq = 0.0;
    double lDir = 0.0;
    double lOffsetLine = 0.0;
    API_Coord lOffset;
    std::int16_t lPartNumb = 0;
    std::int32_t lPartOffs = 0;
};

// An arc of a symbol fill: its centre, radius and the angles it runs between (radians).
struct API_FillSymbArc {
    API_Coord begC;
    double r = 0.0;
    double begAng = 0.0;
    double endAng = 0.0;
};

// A solid area of a symbol fill: how many of the fill's area vertices, contour ends and curved edges are its.
struct API_FillSymbArea {
    std::int32_t nVertices = 0;
    std::int32_t nContours = 0;
    std::int32_t nArcs = 0;
};

// A curved edge of a symbol fill's area: the vertices it joins (indices into the area vertices) and its angle.
struct API_FillSymbAreaArc {
    std::int32_t begIndex = 0;
    std::int32_t endIndex = 0;
    double arcAngle = 0.0;
};

// What a layer combination adds: how many layers its table holds.
struct API_LayerCombType {
    std::int32_t lNumb = 0;
};

// What a pen set adds: whether it is in effect on the model, and on layouts.
struct API_PenTableType {
    bool inEffectForModel = false;
    bool inEffectForLayout = false;
};

// What a zone category adds: its code (at most 255 UTF-16 units and a zero), its colour, and its stamp, the
// library part that labels its zones, by name (at most 127 units and a zero). The stamp's parameters come with
// the definition data.
struct API_ZoneCatType {
    char16_t catCode[256] = {};
    char16_t stampName[128] = {};
    API_RGBColor rgb;
};

// What a surface adds: its colour, its transparency in percent (0 to 100), its shine on the host's scale (0 to
// 10000) and the name of its texture (at most 255 UTF-16 units and a zero; empty when it has none).
struct API_MaterialType {
    API_RGBColor surfaceRGB;
    std::int16_t transpPc = 0;
    std::int16_t shine = 0;
    char16_t textureName[256] = {};
};

// What a profile adds: the tools it is offered for.
struct API_ProfileAttrType {
    bool wallType = false;
    bool beamType = false;
    bool coluType = false;
    bool handrailType = false;
    bool otherGDLObjectType = false;
};

// What a building material adds. Its ID, manufacturer and description are Unicode texts that the host writes
// into the strings these point at, when they point at one (as the header's name), and takes from them on a
// create or change; a null pointer leaves that text as it is. Its intersection priority (0 to 999), its cut fill
// (a fill index) with that fill's pen and background pen (-1: transparent), its surface (a surface index), and
// its physical data: thermal conductivity (W/mK), density (kg/m³), specific heat capacity (J/kgK), embodied
// energy and embodied carbon.
struct API_BuildingMaterialType {
    GS::UniString* id = nullptr;
    GS::UniString* manufacturer = nullptr;
    GS::UniString* description = nullptr;
    std::int32_t connPriority = 0;
    API_AttributeIndex cutFill = 0;
    std::int16_t cutFillPen = 1;
    std::int16_t cutFillBackgroundPen = -1;
    API_AttributeIndex cutMaterial = 0;
    double thermalConductivity = 0.0;
    double density = 0.0;
    double heatCapacity = 0.0;
    double embodiedEnergy = 0.0;
    double embodiedCarbon = 0.0;
};

struct API_Attribute {
    API_Attr_Head header;
    API_LayerType layer;
    API_LinetypeType linetype;
    API_FilltypeType filltype;
    API_LayerCombType layerComb;
    API_PenTableType penTable;
    API_ZoneCatType zoneCat;
    API_MaterialType material;
    API_ProfileAttrType profile;
    API_BuildingMaterialType buildingMaterial;
    API_CompWallType compWall;
};

// One layer's state in a layer combination: its flags (APILay_Hidden, APILay_Locked, APILay_ForceToWire) and its
// intersection group.
struct API_LayerStat {
    std::uint16_t lFlags = 0;
    std::int32_t conClassId = 1;
};

// One pen of a pen set: its index, colour, width in millimetres on paper and description, zero-terminated in the
// host's default 8-bit code page.
struct API_Pen {
    std::int16_t index = 0;
    API_RGBColor rgb;
    double width = 0.0;
    char description[128] = {};
};

// One dash of a dashed line type: the dash and the gap after it, in the line type's own unit.
struct API_DashItems {
    double dash = 0.0;
    double gap = 0.0;
};

// A layer combination's table: layer index to that layer's state.
using API_TabelStariStraturi = GS::HashTable<API_AttributeIndex, API_LayerStat>;

// One type's attributes in the host's order, as the listing gives them: headers without names.
using API_ListaAtribute = std::vector<API_Attribute>;

// An attribute's definition data: the lists the host keeps beside its record. The host hands them out in
// blocks of its own (DefinitiileAtributului), which the caller releases (ElibereazaDefinitiileAtributului), and
// takes them with a new or changed attribute; a type without such lists leaves them empty.
struct API_AttributeDefExt {
    // Composites: their skins from the outside in, `skinCount` API_CWallComponent records.
    std::int32_t skinCount = 0;
    GSHandle cwall_compItems = nullptr;
    // Composites: their separator lines, `skinCount` + 1 API_CWallLineComponent records.
    GSHandle cwall_compLItems = nullptr;
    // Layer combinations: their table. One the host hands out lives in a block of its own.
    API_TabelStariStraturi* layer_statItems = nullptr;
    // Pen sets: their pens, API_Pen records, as many as the block holds. Given with a changed set, the pens written,
    // each in place of the set's pen of its index; its other pens stay.
    GSHandle penItems = nullptr;
    // Dashed line types: their dashes, `nItems` API_DashItems records (the record's count).
    GSHandle ltype_dashItems = nullptr;
    // Vector fills: their lines (API_FillLine, the record's linNumb) and the lengths of the lines' dash parts
    // (double, as many as the block holds).
    GSHandle fill_lineItems = nullptr;
    GSHandle fill_lineLength = nullptr;
    // Symbol fills: their dots (API_Coord), straight lines (API_Sector), arcs (API_FillSymbArc) and solid areas
    // (API_FillSymbArea), as the record counts them; the areas' vertices (API_Coord), contour ends (std::int32_t,
    // vertex indices) and curved edges (API_FillSymbAreaArc), area after area, as many as the blocks hold.
    GSHandle sfill_HotSpots = nullptr;
    GSHandle sfill_Lines = nullptr;
    GSHandle sfill_Arcs = nullptr;
    GSHandle sfill_SolidFills = nullptr;
    GSHandle sfill_SolidVertices = nullptr;
    GSHandle sfill_SolidEnds = nullptr;
    GSHandle sfill_SolidArcs = nullptr;
    // Zone categories: their stamp's parameters, whole, in the host's own form: the add-on copies them.
    GSHandle zone_addParItems = nullptr;
};

// One type's attributes read from another project file, in its order: each record (named by its 8-bit name) with
// its definition data, in host blocks the caller releases.
using API_AtributeDinFisier = std::vector<std::pair<API_Attribute, API_AttributeDefExt>>;

// Indices of one type's attributes, for a deletion.
using API_ListaIndiciAtribute = std::vector<API_AttributeIndex>;
