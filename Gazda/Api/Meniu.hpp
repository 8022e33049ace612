#pragma once
#include "Api/Tipuri.hpp"

// Where a registered menu goes, and how: the host's codes.
enum API_MenuCodeID : int {
    MenuCode_UserDef = 5,  // a menu of the add-on's own
};
enum API_MenuFlag : int {
    MenuFlag_Default = 0,
};

// One row of a menu: the menu's resource number and the row's index (1 for the first row).
struct API_MenuItemRef {
    short menuResID = 0;
    short itemIndex = 0;
};

struct API_MenuParams {
    API_MenuItemRef menuItemRef;
};

using APIMenuCommandProc = GSErrCode(const API_MenuParams* parametri);
