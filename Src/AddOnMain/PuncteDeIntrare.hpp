#pragma once
// The add-on's face towards the host: the four entry points the host calls in order at load and unload,
// and the two exchanges through which the host learns them and hands over its operations.
#include "Api/Intrari.hpp"

API_AddonType CheckEnvironment(API_EnvirParams* mediu);
GSErrCode RegisterInterface();
GSErrCode Initialize();
GSErrCode FreeData();

// What the add-on file exports, also called directly by tests that load the add-on in-process.
GSErrCode DaIntrarileAddOnului(IntrariAddOn* intrari);
GSErrCode PrimesteTabelulGazdei(const TabelFunctiiGazda* tabel, API_Token jeton);
