#pragma once
// The parts of an element that do not fit its record, asked for by a mask and handed out in host blocks that
// the caller releases all at once (ElibereazaMemo). Lists of coordinates are numbered from 1: entry 0 holds no
// point.
#include <cstdint>

#include "Api/Element.hpp"
#include "Api/Etaje.hpp"
#include "Api/Tipuri.hpp"

namespace api {
inline constexpr std::uint64_t kMemoPoligon = 1ull << 0;            // the outline, and a stair's lines
inline constexpr std::uint64_t kMemoParametri = 1ull << 2;          // the library parameters
inline constexpr std::uint64_t kMemoTaieriLaturi = 1ull << 3;       // a slab's edge trims
inline constexpr std::uint64_t kMemoPuncteCota = 1ull << 5;         // a dimension chain's points
inline constexpr std::uint64_t kMemoText = 1ull << 7;               // a text's or a text label's words
inline constexpr std::uint64_t kMemoImagine = 1ull << 12;           // a picture's bytes
inline constexpr std::uint64_t kMemoPoligonPivot = 1ull << 21;      // a multi-plane roof's pivot polygon
inline constexpr std::uint64_t kMemoCoteTeren = 1ull << 26;       // a mesh's corner heights
inline constexpr std::uint64_t kMemoLiniiNivel = 1ull << 27;      // a mesh's level lines
inline constexpr std::uint64_t kMemoSuprafeteProprii = 1ull << 30;  // the faces' own surfaces
inline constexpr std::uint64_t kMemoMaterialeLaterale = 1ull << 32; // a slab's side surfaces, edge by edge
inline constexpr std::uint64_t kMemoGrilaCortina = 1ull << 40;      // a curtain wall's segment patterns
inline constexpr std::uint64_t kMemoLiniiSectiune = 1ull << 44;     // a marker's line and far line
inline constexpr std::uint64_t kMemoSegmenteGrinda = 1ull << 57;
inline constexpr std::uint64_t kMemoSegmenteStalp = 1ull << 58;
}  // namespace api

// One arc of an outline: the coordinates it joins and its angle.
struct API_PolyArc {
    std::int32_t begIndex = 0;
    std::int32_t endIndex = 0;
    double arcAngle = 0.0;
};

// A library parameter's type.
enum API_AddParID : short {
    APIParT_Integer = 1,
    APIParT_Length = 2,
    APIParT_Angle = 3,
    APIParT_RealNum = 4,
    APIParT_Mater = 9,
    APIParT_CString = 12,
    APIParT_Boolean = 13,
    APIParT_Separator = 14,
    APIParT_Title = 15,
};

enum API_AddParTypeMod : short { API_ParSimple = 0, API_ParArray = 2 };

// One library parameter: a number or a text, or an array of numbers in a block of its own (dim1 × dim2 doubles).
struct API_AddParType {
    char name[32] = {};
    API_AddParID typeID = APIParT_RealNum;
    API_AddParTypeMod typeMod = API_ParSimple;
    std::int32_t dim1 = 0;
    std::int32_t dim2 = 0;
    double real = 0.0;
    char16_t uStr[API_UniLongNameLen] = {};
    GSHandle array = nullptr;  // released with the memo
};

// The structure of one segment of a column or a beam.
struct API_SegmentStructure {
    API_ModelElemStructureType modelElemStructureType = API_BasicStructure;
    std::int32_t buildingMaterial = 0;
    std::int32_t profileAttr = 0;
};

// What a dimension point measures: a place of the plan (`loc`), or a node of an element, which the point then
// follows (`guid` not nil): its type, its GUID, the node's index among the element's nodes and two switches that
// tell which of the element's lines the node lies on.
struct API_DimBase {
    API_ElemTypeID typeID = API_ZombieElemID;
    API_Guid guid;
    bool line = false;
    bool special = false;
    std::int32_t inIndex = 0;
    API_Coord loc;
};

// One point of a dimension chain: what it measures, its text's look and witness line, its position on the
// dimension line (kept where it was put when `fixedPos`, else the foot of what it measures), the value measured up
// to it, and a text the user typed in its place (content kind 1).
struct API_DimElem {
    API_DimBase base;
    API_NoteType note;
    API_WitnessID witnessForm = APIWtn_None;
    double witnessVal = 0.0;
    bool fixedPos = false;
    API_Coord pos;
    double dimVal = 0.0;
    short contentType = 0;
    char16_t content[API_UniLongNameLen] = {};
};

// How one edge of a slab's or roof's outline is cut: its side's kind (0 vertical) and angle.
struct API_EdgeTrim {
    short sideType = 0;
    double sideAngle = 0.0;
};

// What one edge of a multi-plane roof's pivot polygon does at one level: the slope of its plane, its eave's
// overhang (with per-edge overhangs) and its kind.
enum API_RoofEdgeLineTypeID : std::int32_t { APIEdgeLine_Plane = 0, APIEdgeLine_Gable = 1 };
struct API_RoofSegmentData {
    double angle = 0.0;          // radians
    double eavesOverhang = 0.0;  // metres
    std::int32_t lineType = APIEdgeLine_Plane;
};

// The edge that starts at one coordinate of the pivot polygon: one record per level of the roof.
struct API_PivotPolyEdge {
    std::int32_t nLevelEdgeData = 0;
    API_RoofSegmentData levelEdgeData[API_MaxRoofLevels] = {};
};

// How a curtain wall's segment is divided, along it (primary) or up it (secondary): a list of lengths
// (nPattern doubles in a block of their own) and two modes, the first how the lengths are laid out (0: repeated
// from the segment's start, as given; 1: the segment divided into equal fields no longer than the first length)
// and the last what is done with the rest at the end (0: a shorter last field).
struct API_CWSegmentPatternData {
    std::int32_t logic = 0;
    std::int32_t nPattern = 0;
    GSHandle pattern = nullptr;
    std::int32_t endWithID = 0;
};

// How a stair's baseline turns at one vertex: 0 as the tool does, 1 a landing, 2 winders, 3 a landing divided
// into winders; with winders, how many (0 the fewest) and how a landing is divided.
struct API_StairVertexData {
    short turnType = 0;
    short winderSetting = 0;
    short divisionSetting = 0;
};

// One edge of a stair's line: 0 a flight, any other kind a landing.
struct API_StairEdgeData {
    short type = 0;
};

// One point of a mesh's level lines: where it is in space, above the mesh's base, and an ID of the host's.
struct API_MeshLevelCoord {
    API_Coord3D c;
    std::int32_t vertexID = 0;
};
static_assert(sizeof(API_MeshLevelCoord) == 32);

struct API_ElementMemo {
    GSHandle coords = nullptr;  // API_Coord, numbered from 1
    GSHandle pends = nullptr;   // std::int32_t: entry 0 is 0, entry k the last coordinate of sub-polygon k
    GSHandle parcs = nullptr;   // API_PolyArc
    GSHandle params = nullptr;  // API_AddParType
    GSHandle columnSegments = nullptr;  // API_SegmentStructure
    GSHandle beamSegments = nullptr;    // API_SegmentStructure
    GSHandle dimElems = nullptr;        // API_DimElem
    // A stair's walking line and its other polyline: points numbered from 1.
    std::int32_t walkingLineCount = 0;
    GSHandle walkingLine = nullptr;
    std::int32_t otherLineCount = 0;
    GSHandle otherLine = nullptr;
    // A slab's or roof's edges, one entry per outline coordinate: the cut of each (API_EdgeTrim) and the
    // surface of each side (std::int32_t surface index).
    GSHandle edgeTrims = nullptr;
    GSHandle sideMaterials = nullptr;
    // A roof's edges, one std::int32_t per outline coordinate and one more: the kind of each (0 by the roof).
    GSHandle roofEdgeTypes = nullptr;
    // A multi-plane roof's pivot polygon (kMemoPoligonPivot): its coordinates (API_Coord, from 1, each ring
    // closed), the ends of its rings (the outline first, then the courtyards), its arcs, and one API_PivotPolyEdge
    // per coordinate and one more (entry 0 and each ring's closing coordinate start no edge).
    GSHandle pivotPolyCoords = nullptr;
    GSHandle pivotPolyPends = nullptr;
    GSHandle pivotPolyParcs = nullptr;
    GSHandle pivotPolyEdges = nullptr;
    // A stair's baseline: its counts, its points (numbered from 1), its part ends, its arcs (API_PolyArc) and,
    // per vertex from 1, how it turns there (API_StairVertexData); the host's per-edge data of it.
    API_Polygon stairBaseLine;
    GSHandle stairBaseLineCoords = nullptr;
    GSHandle stairBaseLinePends = nullptr;
    GSHandle stairBaseLineArcs = nullptr;
    GSHandle stairBaseLineVertexData = nullptr;
    GSHandle stairBaseLineEdgeData = nullptr;
    // A stair's walking line: its arcs (API_PolyArc, from the corner they start at) and one record per edge
    // (API_StairEdgeData); and its two side lines, left then right looking up the stair, points from 1.
    std::int32_t walkingLineArcCount = 0;
    GSHandle walkingLineArcs = nullptr;
    std::int32_t walkingLineEdgeCount = 0;
    GSHandle walkingLineEdgeData = nullptr;
    std::int32_t leftLineCount = 0;
    GSHandle leftLine = nullptr;
    std::int32_t leftLineArcCount = 0;
    GSHandle leftLineArcs = nullptr;
    std::int32_t rightLineCount = 0;
    GSHandle rightLine = nullptr;
    std::int32_t rightLineArcCount = 0;
    GSHandle rightLineArcs = nullptr;
    // A railing's height at each point of its line (double, from 1), its nodes and its segments.
    GSHandle railingPointHeights = nullptr;
    GSHandle railingNodes = nullptr;     // API_RailingNodeType
    GSHandle railingSegments = nullptr;  // API_RailingSegmentType
    // A shell's first shape slot: the profile's points (numbered from 1), the ends of its contours, its arcs,
    // and one byte per point (entry 0 unused) that is 1 where the edge starting there bounds the body.
    GSHandle shellShapeCoords = nullptr;
    GSHandle shellShapePends = nullptr;
    GSHandle shellShapeArcs = nullptr;
    GSHandle shellShapeBodyFlags = nullptr;
    // A curtain wall's grid: the patterns of its segments.
    API_CWSegmentPatternData cWallSegPrimaryPattern;
    API_CWSegmentPatternData cWallSegSecondaryPattern;
    // A text's or a text label's words: UTF-16 units in a host block the memo owns; the old 8-bit form a
    // tool may still hand out; the style runs of a multi-style text, given back through the host's routine
    // (ElibereazaParagrafele).
    GSHandle textContent = nullptr;
    GSHandle textContent8 = nullptr;
    GSHandle paragraphs = nullptr;
    // A mesh's height at each coordinate of its outline (double, numbered from 1 as the coordinates, the closing
    // point repeating its first's), and its level lines: their points (API_MeshLevelCoord, from 0) and the end of
    // each line (std::int32_t, from 0: entry k counts the points of lines 0 to k).
    GSHandle meshPolyZ = nullptr;
    GSHandle meshLevelCoords = nullptr;
    GSHandle meshLevelEnds = nullptr;
    // An outline's vertex IDs, one std::uint32_t per coordinate (numbered from 1, the closing point repeating
    // its first's ID), entry 0 the highest ID.
    GSHandle vertexIDs = nullptr;
    // A section's or elevation's marker line and far line: two API_Coord each, from 0.
    GSHandle sectionLine = nullptr;
    GSHandle sectionFarLine = nullptr;
    // A picture's bytes as its record's format holds them (a JPEG file's, whole).
    GSHandle pictHdl = nullptr;
};
