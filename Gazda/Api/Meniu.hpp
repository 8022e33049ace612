#pragma once
#include "Tipuri.hpp"

// One row of a menu: the menu's resource number and the row's index (1 for the first row).
struct API_MenuItemRef {
    short menuResID = 0;
    short itemIndex = 0;
};

struct API_MenuParams {
    API_MenuItemRef menuItemRef;
};

using APIMenuCommandProc = GSErrCode(const API_MenuParams* parametri);
