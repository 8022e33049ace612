#pragma once
// The add-on's menu in the host, and the short alerts that confirm what a row did. Main thread.
#include "Api/GS/UniString.hpp"
#include "Api/Meniu.hpp"

GSErrCode LaComandaDinMeniu(const API_MenuParams* parametri);

// A host alert titled "KERVO" with one button "OK"; returns when the user closes it.
void ArataAlerta(const GS::UniString& titlu_mare, const GS::UniString& text);
