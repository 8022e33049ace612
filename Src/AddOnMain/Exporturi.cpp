// The two functions the host looks up in the add-on file by name.
#include "AddOnMain/PuncteDeIntrare.hpp"

#if defined(_WIN32)
#define KERVO_EXPORT extern "C" __declspec(dllexport)
#else
#define KERVO_EXPORT extern "C" __attribute__((visibility("default")))
#endif

KERVO_EXPORT GSErrCode GetExportedFuncAddrs(IntrariAddOn* intrari) { return DaIntrarileAddOnului(intrari); }

KERVO_EXPORT GSErrCode SetImportedFuncAddrs(const TabelFunctiiGazda* tabel, API_Token jeton) {
    return PrimesteTabelulGazdei(tabel, jeton);
}
