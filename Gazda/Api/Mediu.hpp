#pragma once
#include "Api/GS/UniString.hpp"

// What the host tells an add-on about itself at load, and what the add-on tells back.
struct API_ServerInfo {
    int mainVersion = 0;
    int releaseVersion = 0;
    int buildNum = 0;
};

struct API_AddOnInfo {
    GS::UniString name;
    GS::UniString description;
};

struct API_EnvirParams {
    API_ServerInfo serverInfo;
    API_AddOnInfo addOnInfo;
};

// The add-on types CheckEnvironment answers with.
enum API_AddonType : int {
    APIAddon_DontRegister = 0,
    APIAddon_Normal = 1,
    APIAddon_Preload = 2,
};
