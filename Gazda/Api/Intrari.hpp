#pragma once
// What the add-on file exports to the host: the four entry points and its resource module, handed over
// through GetExportedFuncAddrs; the host then hands its operation table back through SetImportedFuncAddrs.
#include "Api/Mediu.hpp"
#include "Api/Operatii.hpp"
#include "Api/Resurse.hpp"

using API_CheckEnvironmentProc = API_AddonType(API_EnvirParams* mediu);
using API_RegisterInterfaceProc = GSErrCode();
using API_InitializeProc = GSErrCode();
using API_FreeDataProc = GSErrCode();

struct IntrariAddOn {
    std::size_t marime = sizeof(IntrariAddOn);
    API_CheckEnvironmentProc* CheckEnvironment = nullptr;
    API_RegisterInterfaceProc* RegisterInterface = nullptr;
    API_InitializeProc* Initialize = nullptr;
    API_FreeDataProc* FreeData = nullptr;
    const ResurseModul* resurse = nullptr;
};

// The exported functions' types, for the host that looks them up by name.
using GetExportedFuncAddrsProc = GSErrCode(IntrariAddOn* intrari);
using SetImportedFuncAddrsProc = GSErrCode(const TabelFunctiiGazda* tabel, API_Token jeton);
