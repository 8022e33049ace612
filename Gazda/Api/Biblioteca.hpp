#pragma once
// The loaded library parts as the add-on sees them: the host's record of one part, asked for by index or
// searched by unique id or name; and the libraries the project loads.
#include <cstdint>
#include <vector>

#include "Api/Legaturi.hpp"
#include "Api/Tipuri.hpp"

// The host's library type numbers of the parts the add-on places.
enum API_LibTypeID : std::int32_t {
    APILib_WindowID = 2,
    APILib_DoorID = 3,
    APILib_ObjectID = 4,
    APILib_LampID = 5,
    APILib_LabelID = 6,
    APILib_SkylightID = 13,
};

inline constexpr int API_UniLibPartNameLen = 256;
inline constexpr int API_UnIDLen = 128;

// One library part. A plain record that the caller zeroes whole; the host fills it. `location` is the part's
// file, which the host allocates and the caller gives back (ElibereazaLocatia); null for a part kept in the
// project itself.
struct API_LibPart {
    std::int32_t typeID;
    std::int32_t index;                           // in the host's list, from 1
    char16_t docu_UName[API_UniLibPartNameLen];   // zero-terminated UTF-16
    bool missingDef;                              // the part's definition is missing
    bool isTemplate;
    bool isPlaceable;
    IO::Location* location;
    char ownUnID[API_UnIDLen];     // zero-terminated: "{main GUID}-{revision GUID}"
    char parentUnID[API_UnIDLen];  // the parent part's unique id, "" for none
};

namespace api {
// The answer for a part whose definition no loaded library gives: the record is filled all the same.
inline constexpr GSErrCode kDefinitieLipsa = static_cast<GSErrCode>(0x810603EA);
}  // namespace api

// The host's kinds of loaded library.
enum API_LibraryTypeID : std::int32_t {
    API_Undefined = 0,
    API_LocalLibrary = 1,     // a folder or a container file on the computer or the network
    API_UrlLibrary = 2,
    API_BuiltInLibrary = 3,   // the host's own
    API_EmbeddedLibrary = 4,  // the parts the project keeps itself
    API_OtherObject = 5,
    API_UrlOtherObject = 6,
    API_ServerLibrary = 7,
};

// One library the project loads: where it is, its name, its kind and whether the host found it.
struct API_LibraryInfo {
    IO::Location location;
    GS::UniString name;
    API_LibraryTypeID libraryType = API_Undefined;
    bool available = false;
};
