#pragma once
// Project files as the host opens them, and hotlinked modules: a hotlink node names a source file, and each
// module element placed from it carries the node's GUID and its transformation.
#include <cstddef>
#include <cstdint>

#include "Api/Elemente.hpp"
#include "Api/GS/UniString.hpp"

namespace IO {
// A file's place on disk.
struct Location {
    GS::UniString cale;  // the full path
};
}  // namespace IO

// The kinds of file the host's open takes.
enum API_FileTypeID : short {
    APIFType_PlanFile = 1,     // a project file
    APIFType_ArchiveFile = 2,  // a project archive
};

// What the host's open takes: the file's kind, three flags and the file.
struct API_FileOpenPars {
    API_FileTypeID fileTypeID{};
    bool useStoredLib = false;
    bool libGiven = false;
    bool enableSaveAlert = false;
    const IO::Location* file = nullptr;
};

// What a hotlink brings in, and where from.
enum API_HotlinkTypeID : std::int32_t {
    APIHotlink_Module = 1,  // a hotlinked module
};
enum API_HotlinkSourceTypeID : std::int32_t {
    APIHotlinkSource_File = 1,  // a project or module file
};

namespace api {
// The longest name of a hotlink node, in UTF-16 units.
inline constexpr std::size_t kLungimeNumeNod = 255;
}  // namespace api

// A hotlink node: where a module's content comes from. The caller fills the kinds, the source and the
// name; the host fills the rest from the source file and gives the node its GUID when it creates it.
struct API_HotlinkNode {
    API_Guid guid;
    API_HotlinkTypeID type{};
    API_HotlinkSourceTypeID sourceType{};
    const IO::Location* sourceLocation = nullptr;
    GS::UniString name;           // at most api::kLungimeNumeNod UTF-16 units
    std::int32_t storyCount = 0;  // filled by the host: the source's stories
};

// A hotlinked module's element record (element type API_HotlinkID): its header, the node it shows and where
// it stands, as a 3 x 4 transformation written row by row.
struct API_HotlinkType {
    API_Elem_Head head;
    short variationID = 0;
    API_HotlinkTypeID hotlinkType{};
    API_Guid hotlinkGroupGuid;
    API_Guid hotlinkNodeGuid;
    double transformation[12] = {};
    std::int32_t suspendFixAngle = 0;
    bool flags[3] = {};  // the first: the module is shown on every story of the project
};
