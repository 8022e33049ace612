#pragma once
// Project files as the host opens them, and hotlinked modules: a hotlink node names a source file, and each
// module element placed from it carries the node's GUID and its transformation.
#include <cstdint>

#include "Elemente.hpp"
#include "GS/UniString.hpp"

namespace IO {
// A file's place on disk.
struct Location {
    GS::UniString cale;  // the full path
};
}  // namespace IO

// What the host's open takes: the file's kind (1 a project file, 2 a project archive), three flags and the
// file.
struct API_FileOpenPars {
    short fileTypeID = 0;
    bool useStoredLib = false;
    bool libGiven = false;
    bool enableSaveAlert = false;
    const IO::Location* file = nullptr;
};

// A hotlink node: where a module's content comes from. The caller fills the kinds, the source and the
// name; the host fills the rest from the source file and gives the node its GUID when it creates it.
struct API_HotlinkNode {
    API_Guid guid;
    std::int32_t type = 0;        // 1: a module
    std::int32_t sourceType = 0;  // 1: a project or module file
    const IO::Location* sourceLocation = nullptr;
    GS::UniString name;           // at most 255 UTF-16 units
    std::int32_t storyCount = 0;  // filled by the host: the source's stories
};

// A hotlinked module's element record (element type 36): its header, the node it shows and where it
// stands, as a 3 x 4 transformation written row by row.
struct API_HotlinkType {
    API_Elem_Head head;
    short variationID = 0;
    std::int32_t hotlinkType = 0;  // 1: a module
    API_Guid hotlinkGroupGuid;
    API_Guid hotlinkNodeGuid;
    double transformation[12] = {};
    std::int32_t suspendFixAngle = 0;
    bool flags[3] = {};  // the first: the module is shown on every story of the project
};
