#pragma once
// The host's edit of elements in place: a move, a turn or a mirror of a list of elements, given as the host's
// own commands are, by points of the model; or the same made on copies, the elements left where they are.
#include "Api/IntrarePunct.hpp"  // API_Coord3D
#include "Api/Tipuri.hpp"

// The edit to make, by its four-character code.
enum API_EditCmdID : GSType {
    APIEdit_Drag = CodSelector("DRAG"),    // move by the vector from begC to endC
    APIEdit_Rotate = CodSelector("ROTZ"),  // turn about origC by the angle from begC to endC, in the plan
    APIEdit_Mirror = CodSelector("MIRR"),  // mirror about the plan's line through begC and endC
};

// One edit: its kind, whether the elements themselves change (1) rather than copies being made (0: the host
// writes each copy's GUID into the selection record of the element it copied), and its points (metres, model
// coordinates; a drag and a mirror use begC and endC only).
struct API_EditPars {
    API_EditCmdID typeID = APIEdit_Drag;
    unsigned char withDelete = 0;
    API_Coord3D origC;
    API_Coord3D begC;
    API_Coord3D endC;
};

// The trim of elements to another by its four-character code: elements kept whole and cut where they pass the
// other's body (walls to a roof's planes).
inline constexpr GSType APITrim_Normal = CodSelector("TRIN");
