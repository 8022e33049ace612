#pragma once
#include <cstdint>

#include "Api/GS/UniString.hpp"

// The open project as the host describes it.
struct API_ProjectInfo {
    bool untitled = false;   // never saved: no file yet
    bool teamwork = false;
    GS::UniString location;  // the project file's full path
    GS::UniString projectName;
};

// The running host application.
struct API_ServerApplicationInfo {
    int mainVersion = 0;
    int buildNum = 0;
    GS::UniString language;
};

// The host's special folders, by the host's numbers: the user's documents folder (the one the system names) and
// the folder of the host's own templates.
enum API_SpecFolderID : std::int32_t {
    API_UserDocumentsFolderID = 6,
    API_TemplatesFolderID = 11,
};
