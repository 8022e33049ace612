// The two names the host looks up in the add-on file.
#include "Gazda/AddOnProba/AddOnProba.hpp"

#define PROBA_EXPORT extern "C" __attribute__((visibility("default")))

PROBA_EXPORT GSErrCode GetExportedFuncAddrs(IntrariAddOn* intrari) { return proba::GetExportedFuncAddrs(intrari); }

PROBA_EXPORT GSErrCode SetImportedFuncAddrs(const TabelFunctiiGazda* tabel, API_Token jeton) {
    return proba::SetImportedFuncAddrs(tabel, jeton);
}
