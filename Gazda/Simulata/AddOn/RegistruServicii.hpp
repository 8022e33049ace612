#pragma once
// The services add-ons registered, with their handlers, and the identifier pair of the loaded add-on.
// The main thread registers; any thread asks whether a service may be called from the loop.
#include <mutex>
#include <optional>
#include <vector>

#include "Api/Servicii.hpp"

namespace simulata {

class RegistruServicii {
public:
    GSErrCode Inregistreaza(GSType cod, int versiune);
    GSErrCode Instaleaza(GSType cod, int versiune, APIModulCommandProc* tratare);
    // The handler of a registered service; null when the service or its handler is missing.
    APIModulCommandProc* Tratarea(GSType cod, int versiune) const;
    bool EsteInregistrat(GSType cod, int versiune) const;

    void SeteazaModulul(std::optional<API_ModulID> modul);
    // 0 when `modul` is the loaded add-on's pair and the service has a handler, else the refusal's code.
    GSErrCode PoateFiChemat(const API_ModulID& modul, GSType cod, int versiune) const;

    void Goleste();

private:
    struct Serviciu {
        GSType cod;
        int versiune;
        APIModulCommandProc* tratare;
    };
    const Serviciu* Gaseste(GSType cod, int versiune) const;

    mutable std::mutex mutex_;
    std::vector<Serviciu> servicii_;
    std::optional<API_ModulID> modul_;
};

}  // namespace simulata
