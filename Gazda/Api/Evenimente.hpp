#pragma once
#include "Api/Tipuri.hpp"

// Project events, as bits of the mask an add-on asks for.
enum API_NotifyEventID : int {
    APINotify_New = 1,
    APINotify_NewAndReset = 2,
    APINotify_Open = 4,
    APINotify_PreSave = 8,
    APINotify_Save = 16,
    APINotify_Close = 32,
    APINotify_Quit = 64,
};

using APIProjectEventHandlerProc = GSErrCode(API_NotifyEventID eveniment, int parametru);
