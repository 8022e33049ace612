#pragma once
// The whole element as the host gives it by GUID: the header and the part of its kind. One record for every
// kind, each kind in a part of its own: the host fills only the element's part, so another kind's part says
// nothing about it (the stand-in leaves those at their defaults).
#include <cstdint>
#include <cstring>

#include "Api/Elemente.hpp"
#include "Api/Etaje.hpp"
#include "Api/IntrarePunct.hpp"  // API_Coord3D

// A 2D point, metres.
struct API_Coord {
    double x = 0.0;
    double y = 0.0;
    friend bool operator==(const API_Coord&, const API_Coord&) = default;
};

// How a wall, slab, roof or shell (and a column's or beam's segment) is built.
enum API_ModelElemStructureType : short {
    API_BasicStructure = 0,
    API_CompositeStructure = 1,
    API_ProfileStructure = 2,
};

// The counts of an outline held in the element's memo: coordinates (numbered from 1, the closing point of each
// sub-polygon repeating its first), sub-polygons and arcs.
struct API_Polygon {
    std::int32_t nCoords = 0;
    std::int32_t nSubPolys = 0;
    std::int32_t nArcs = 0;
};

// What the header adds for the read commands: the renovation status (0 none, 1 existing, 2 new, 3 demolished).
struct API_ElemHeadExtra {
    short renovationStatus = 0;
};

struct API_WallType {
    API_Coord begC, endC;         // the reference line
    double thickness = 0.0;       // at the start
    double thickness1 = 0.0;      // at the end
    double height = 0.0;
    short relativeTopStory = 0;        // the story its top is linked to, counted from its own; 0: no link
    double offset = 0.0;               // of the reference line
    double offsetFromOutside = 0.0;    // of the outside face
    bool flipped = false;
    short type = 0;                    // the geometry kind: 0 straight, 1 trapezoid, 2 polygonal
    short referenceLineLocation = 0;   // where the reference line lies: 0 outside, 1 centre, 2 inside, ...
    double angle = 0.0;                // the arc's angle, radians; 0 for a straight wall
    API_ModelElemStructureType modelElemStructureType = API_BasicStructure;
    std::int32_t buildingMaterial = 0;
    std::int32_t composite = 0;
};

// A wall's geometry kinds (API_WallType::type), by the host's numbers.
enum API_WallGeometryID : short { APIWtyp_Normal = 0, APIWtyp_Trapez = 1, APIWtyp_Poly = 2 };

struct API_ColumnType {
    double height = 0.0;
    short relativeTopStory = 0;  // as a wall's
    API_Coord origoPos;
    std::int32_t nSegments = 0;
};

struct API_BeamType {
    API_Coord begC, endC;
    std::int32_t nSegments = 0;
    double level = 0.0;  // the beam's height above its story
};

// Doors and windows.
struct API_OpeningType {
    double width = 0.0;
    double height = 0.0;
    double lower = 0.0;  // the parapet's height
    std::int32_t libInd = 0;
    bool oMirrored = false;
    bool openingSide = false;  // the side it opens to
    bool refSide = false;      // the side its reference lies on
    API_Guid owner;            // the wall
    double objLoc = 0.0;       // along the wall, from its start point to the opening's middle
};

// Objects and lamps.
struct API_ObjectType {
    std::int32_t libInd = 0;
    API_Coord pos;
    double angle = 0.0;  // radians
    double xRatio = 0.0;  // size A
    double yRatio = 0.0;  // size B
    API_Guid owner;       // the element it belongs to; nil for a free object
    double level = 0.0;   // its base above its story
};

struct API_SlabType {
    double thickness = 0.0;
    double level = 0.0;  // the top, above the story
    API_ModelElemStructureType modelElemStructureType = API_BasicStructure;
    std::int32_t buildingMaterial = 0;
    std::int32_t composite = 0;
    API_Polygon poly;
    std::int32_t sideMat = 0;  // the surface of its sides
    // The fill its top shows in the plan: its own (useFloorFill, the fill floorFillInd) or its material's.
    bool useFloorFill = false;
    std::int32_t floorFillInd = 0;
};

// Roofs and shells.
struct API_ShellBaseType {
    API_ModelElemStructureType modelElemStructureType = API_BasicStructure;
    std::int32_t buildingMaterial = 0;
    std::int32_t composite = 0;
    API_Polygon poly;
    double level = 0.0;  // the base above the story: a roof's pivot line or pivot polygon
};

// One design rule of a stair: its bounds and whether each is enforced.
struct API_StairRule {
    double minValue = 0.0;
    double maxValue = 0.0;
    bool minEnabled = false;
    bool maxEnabled = false;
};

struct API_StairType {
    double riserHeight = 0.0;
    double treadDepth = 0.0;
    std::int32_t stepNum = 0;   // the steps
    std::int32_t treadNum = 0;  // the treads
    double flightWidth = 0.0;
    double totalHeight = 0.0;
    short baseLinePosition = 0;  // where the baseline lies across the flight: 0 left edge, 1 right edge, 2 axis
    short relativeTopStory = 0;  // the story its top is linked to, counted from its own; 0: the height holds
    // The design rules: the riser height h, the going b, the step formula 2h + b, and h + b.
    API_StairRule riserHeightRule;
    API_StairRule treadDepthRule;
    API_StairRule walklineRule;
    API_StairRule riserTreadRule;
    // The steps, riser height and going above are the caller's (else the host works them out).
    bool stepValuesSet = false;
};

// What a railing's node and segment records hold: their identity (the host gives each a new one).
struct API_RailingNodeType {
    API_Guid guid;
    double height = 0.0;
};
struct API_RailingSegmentType {
    API_Guid guid;
    double postSpacing = 0.0;
};

struct API_RailingType {
    double bottomOffset = 0.0;     // its base above its story
    std::int32_t nVertices = 0;   // the points of its line
    std::int32_t nodeNumber = 0;
    std::int32_t segmentNumber = 0;
    API_RailingNodeType defNode;        // what a new node copies
    API_RailingSegmentType defSegment;  // what a new segment copies
};

// A zone's number holds at most 31 UTF-16 code units and its zero.
inline constexpr int API_RoomNoStrLen = 32;

// A zone: drawn by hand (`manual`, its outline in the memo), or automatic, whose outline the host finds from the
// walls around its reference point when it is made.
struct API_ZoneType {
    char16_t roomName[API_UniLongNameLen] = {};
    char16_t roomNoStr[API_RoomNoStrLen] = {};
    std::int32_t catInd = 0;  // the zone category
    bool manual = true;       // drawn by hand; false: automatic
    API_Coord pos;            // where a hand-drawn zone stands
    API_Coord refPos;         // the reference point an automatic zone is found from
    API_Coord3D stampPos;     // the stamp's place, worked out by the host when zero
    API_Coord3D labelPos;     // the label's place, likewise
    double roomHeight = 0.0;
    short relativeTopStory = 0;  // as a wall's: 0 no link, the height its own
    API_Polygon poly;
};

// How a fill's pattern lies: its kind (0 by the project's origin, 1 fitted to the fill, 2 rotated about its
// own origin) and its six values, the pattern's origin and the two columns of its turn and stretch.
struct API_HatchOrientation {
    std::int32_t type = 0;
    API_Coord origo;
    double matrix00 = 1.0;
    double matrix10 = 0.0;
    double matrix01 = 0.0;
    double matrix11 = 1.0;
    friend bool operator==(const API_HatchOrientation&, const API_HatchOrientation&) = default;
};

// A fill: its outline in the memo, the fill pattern it shows (or a building material's cut), its pens, the line
// type of its contour, and its own colours where it does not take the pens'.
struct API_HatchType {
    API_Polygon poly;
    std::int32_t fillInd = 0;
    bool showArea = false;  // its area written on it
    bool buildingMaterialFill = false;  // it shows buildMatInd's cut fill instead of fillInd
    std::int32_t buildMatInd = 0;
    short fillPen = 1;
    short contPen = 1;  // its contour's
    short bkgPen = 0;   // behind the pattern; 0 transparent
    std::int32_t contLtypeInd = 0;
    bool useFillRGB = false;
    API_RGBColor fillRGB;
    bool useBkgRGB = false;
    API_RGBColor bkgRGB;
    API_HatchOrientation orientation;
};

// A polyline: the counts of its line in the memo, one sub-polygon, closed when its last point is its first.
struct API_PolyLineType {
    API_Polygon poly;
    std::int32_t ltypeInd = 0;  // its line type
    short linePen = 1;
};

struct API_LineType {
    API_Coord begC, endC;
    std::int32_t ltypeInd = 0;  // its line type
    short linePen = 1;
};

struct API_ArcType {
    API_Coord origC;
    double r = 0.0;
    double begAng = 0.0;  // radians
    double endAng = 0.0;
    double ratio = 1.0;        // of the ellipse's axes
    double angle = 0.0;        // the direction of the ellipse's main axis, radians
    bool reflected = false;    // mirrored: it runs clockwise
    std::int32_t ltypeInd = 0; // its line type
    short linePen = 1;
};

// A circle (or an ellipse, by the ratio of its axes): its centre and radius, and the angles it runs between,
// 0 and 2π for a whole one.
struct API_CircleType {
    API_Coord origC;
    double r = 0.0;
    double begAng = 0.0;  // radians
    double endAng = 0.0;
    double ratio = 1.0;        // of the ellipse's axes
    double angle = 0.0;        // the direction of the ellipse's main axis, radians
    bool reflected = false;    // mirrored: it runs clockwise
    std::int32_t ltypeInd = 0; // its line type
    short linePen = 1;
};

// What a dimension's text looks like: its letter height on paper and its pen.
struct API_NoteType {
    double size = 0.0;  // mm on paper
    std::int32_t pen = 0;
};

// How a dimension point's witness line is drawn: none, of a fixed length (witnessVal), or all the way from the
// dimension line to the point it measures.
enum API_WitnessID : short { APIWtn_None = 0, APIWtn_Fix = 1, APIWtn_Large = 2 };

// A linear dimension: a chain of points (the memo's dimElems) measured along a line through `refC` in the
// direction `direction` (a unit vector). A static one keeps its points where they were put; the points of
// another follow the elements they refer to. What a new point takes by default: its text's look and its witness
// line.
struct API_DimensionType {
    bool defStaticDim = false;
    API_Coord refC;
    API_Coord direction{1.0, 0.0};
    std::int32_t nDimElem = 0;  // the points of the chain
    API_NoteType defNote;
    API_WitnessID defWitnessForm = APIWtn_None;
    double defWitnessVal = 0.0;  // metres
};

// A level dimension: the mark at `loc` and the level it shows, in metres. With `fixedLevel` it shows `level` as
// given, not the level under its point; with `fromProjectZero` the level counts from the project zero, not from
// its story.
struct API_LevelDimensionType {
    API_Coord loc;
    double level = 0.0;
    bool fixedLevel = false;
    bool fromProjectZero = false;
};

// A line from one point to another.
struct API_Sector {
    API_Coord c1, c2;
};

// One level of a multi-plane roof: its height above the pivot polygon and the slope its planes rise at.
struct API_RoofLevelData {
    double levelHeight = 0.0;
    double levelAngle = 0.0;  // radians
};

// The most levels a multi-plane roof has.
inline constexpr int API_MaxRoofLevels = 16;

// How a multi-plane roof's eaves overhang its pivot polygon: one distance for every edge, or each edge its own
// (the edges' level records in the memo).
enum API_RoofOverHangTypeID : short { API_OffsetOverhang = 1, API_OffsetPerEdge = 2 };

// Show on Stories: whether an element shows on every story above its own, and on how many stories above it it
// shows.
struct API_StoryVisibility {
    bool showOnAllAbove = false;
    short showRelAbove = 0;
};

// What a roof adds to the shared part of roofs and shells. A single-plane roof (class 0) rises from its pivot
// line at its slope angle, to the left of the line when posSign is true, else to the right. A multi-plane roof
// (class 1) rises from every edge of its pivot polygon (the memo's pivot part: the outline, its courtyards and
// each edge's records), at each level its own slope.
struct API_RoofType {
    short roofClass = 0;  // 0 single-plane, 1 multi-plane
    API_Sector pivotLine;
    double slopeAngle = 0.0;  // radians
    bool posSign = true;
    std::int32_t sideMat = 0;  // the surface of its sides
    // Multi-plane roofs.
    API_Polygon pivotPolygon;  // the counts of the memo's pivot polygon
    short levelNum = 0;
    API_RoofLevelData levelData[API_MaxRoofLevels] = {};
    short overHangType = API_OffsetOverhang;  // API_RoofOverHangTypeID
    double eavesOverHang = 0.0;               // metres, with API_OffsetOverhang
    // Where its outline and its fill show besides its own story.
    API_StoryVisibility visibilityCont, visibilityFill;
};

// What a shell adds: an extruded shell sweeps the profile of its first shape slot (memo) along a vector, the
// profile standing in the plane given by its slant and tilt.
struct API_ShellType {
    double slantAngle = 0.0;        // radians
    double profilePlaneTilt = 0.0;  // radians
    API_Polygon shapePolygon;        // the counts of the first shape's profile
    API_Coord3D begC;                // where the extrusion starts
    API_Coord3D extrusionVector;
};

// A text: where it stands and which of its points lies there (the host's anchor code: 4 the middle, 6 the lower
// left), its letter height in millimetres on paper and its angle; its words are in the memo. A multi-style text
// keeps its style runs in the memo's paragraphs; a non-breaking one keeps its own line breaks and is never
// wrapped to a width.
struct API_TextType {
    API_Coord loc;
    short anchor = 0;
    double size = 0.0;
    double angle = 0.0;  // radians
    bool multiStyle = false;
    bool nonBreaking = false;
    std::int32_t nLine = 0;  // its lines: one more than its line breaks
    short just = 1;          // its lines' justification: 1 left, 2 centre, 3 right, 4 full
    unsigned short faceBits = 0;  // its style: bold, italic, underline … as the host's bits
    double widthFactor = 1.0;     // of its letters
    double spacing = 1.0;         // between its lines, in letter heights
    bool fixedSize = false;       // its height kept in model units rather than on paper
    short pen = 1;
};

// A label's class: a text, whose words are in the memo, or a symbol of the library.
inline constexpr std::int32_t APILblClass_Text = 0x54455854;    // 'TEXT'
inline constexpr std::int32_t APILblClass_Symbol = 0x53594D42;  // 'SYMB'

// A label on another element: its pointer from begC by midC to endC, where the text stands; with
// createAtDefaultPosition the host places it. A text label's words are in the memo, its text settings in `u`.
struct API_LabelType {
    API_ElemTypeID parentType = API_ZombieElemID;
    API_Guid parent;
    API_Coord begC, midC, endC;
    bool createAtDefaultPosition = false;
    std::int32_t labelClass = 0;
    bool hasLeaderLine = false;  // the pointer drawn
    API_TextType u;
};

// A curtain wall stands on an open polyline of the plan (its memo's coordinates, one sub-polygon), cut into
// nSegments segments, each with the grid of its patterns (memo).
struct API_CurtainWallType {
    double height = 0.0;
    std::int32_t nSegments = 0;
    API_Polygon polygon;  // the counts of its base line
};

// A mesh (a terrain): its outline in the memo with a height at each corner, its base level above its story, from
// which every height counts, and its level lines, runs of points in space inside the outline that its surface
// passes through (the memo's level coordinates, nCoords in all, cut into nSubLines lines).
struct API_MeshLevel {
    std::int32_t nCoords = 0;
    std::int32_t nSubLines = 0;
};
struct API_MeshType {
    double level = 0.0;
    API_Polygon poly;
    API_MeshLevel levelLines;
};

// A skylight stands in a roof or a shell.
struct API_SkylightType {
    API_Guid owner;
};

// A drawing on a layout as a tool's element: the navigator item it shows, which of its points stands at `pos`
// (the host's anchor code; 4 the middle), `pos` in metres on the sheet, and `ratio`, the drawing's size against
// the view's own scale (1: as the view is drawn). Cut by a frame, it shows only what lies inside the polygon whose
// counts `poly` gives (the memo's coordinates, in metres on the sheet). `bounds` is the host's: where the
// drawing lies on the sheet, in metres.
struct API_DrawingElemType {
    API_Guid drawingGuid;
    short anchorPoint = 0;
    API_Coord pos;
    double ratio = 0.0;
    bool isCutWithFrame = false;
    API_Polygon poly;
    API_Box bounds;
};

// How far a section's or elevation's view reaches across its marker line: without limit, not at all, or up to
// the far line of the memo.
enum API_SectionRangeID : short { APISectRange_Infinite = 0, APISectRange_Zero = 1, APISectRange_Limited = 2 };
// How the far line shows in the plan: not at all, at its ends, or whole.
enum API_SectionFarLineID : short { APISectFar_None = 0, APISectFar_Ends = 1, APISectFar_Whole = 2 };

// A section's or elevation's marker in the plan: the view's name and ID (each cut at 255 units, the last one the
// terminator), how far it sees, how its far line shows, and whether the far line keeps its distance when the
// marker line moves. The marker line and the far line are two points each in the memo; the view looks to the left
// of the marker line's direction.
struct API_CutPlaneType {
    char16_t cutPlName[256] = {};
    char16_t cutPlIdStr[256] = {};
    API_SectionRangeID horizRange = APISectRange_Infinite;
    API_SectionFarLineID farLineShow = APISectFar_None;
    bool keepsDepth = false;
};
using API_ElevationType = API_CutPlaneType;

// A picture in the plan (the Picture tool's element): its bytes in the memo's `pictHdl`, in the format
// `storageFormat` names; how they fill the place (`sizeMode`: by their pixels, or stretched over `destBox`, in
// metres); the corner the picture turns about (`anchorPoint`, 0 the box's first corner, 4 its middle), whether it
// is mirrored, its rotation in radians and its name (at most 255 units, the last one the terminator).
enum API_PictureFormat : short { APIPictForm_Default = 0, APIPictForm_Bitmap = 1, APIPictForm_PNG = 2, APIPictForm_JPEG = 6 };
enum API_PictureSizeMode : short { APIPictSize_Pixels = 1, APIPictSize_Box = 4 };
struct API_PictureType {
    API_PictureFormat storageFormat = APIPictForm_Default;
    API_PictureSizeMode sizeMode = APIPictSize_Pixels;
    short anchorPoint = 4;
    bool mirrored = false;
    double rotAngle = 0.0;
    API_Box destBox;
    char16_t pictName[256] = {};
};

// Read by GUID: the caller sets header.guid, the host fills the rest.
struct API_Element {
    API_Elem_Head header;
    API_ElemHeadExtra headExtra;
    API_WallType wall;
    API_ColumnType column;
    API_BeamType beam;
    API_OpeningType opening;
    API_ObjectType object;
    API_SlabType slab;
    API_ShellBaseType shellBase;
    API_StairType stair;
    API_RailingType railing;
    API_ZoneType zone;
    API_HatchType hatch;
    API_LineType line;
    API_PolyLineType polyLine;
    API_ArcType arc;
    API_CircleType circle;
    API_DimensionType dimension;
    API_LevelDimensionType levelDimension;
    API_RoofType roof;
    API_ShellType shell;
    API_CurtainWallType curtainWall;
    API_SkylightType skylight;
    API_MeshType mesh;
    API_TextType text;
    API_LabelType label;
    API_DrawingElemType drawing;
    API_CutPlaneType cutPlane;
    API_ElevationType elevation;
    API_PictureType picture;
};

// The part of an element that the host makes with it (a section's or elevation's marker symbol): its kind, its
// own record and memo.
inline constexpr std::uint32_t APISubElement_Marker = 1;
struct API_SubElement {
    std::uint32_t subType = 0;
    API_Element subElem;
};

// The zones on the two sides of a door or window; nil where there is none.
struct API_RoomRelation {
    API_Guid fromRoom;
    API_Guid toRoom;
};

// A change mask is a record of the changed record's layout, zero but for the first byte of every field to take
// from the changed record, which is 255. The caller marks a field of its mask; the host asks whether one is.
namespace api {
template <typename Camp>
void MarcheazaInMasca(Camp& camp_din_masca) {
    std::memset(static_cast<void*>(&camp_din_masca), 0xFF, 1);
}
template <typename Camp>
bool EsteMarcat(const Camp& camp_din_masca) {
    unsigned char primul = 0;
    std::memcpy(&primul, static_cast<const void*>(&camp_din_masca), 1);
    return primul == 0xFF;
}
}  // namespace api
