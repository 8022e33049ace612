#pragma once
#include "GS/UniString.hpp"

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
