/*
 * Passes the alert's texts to the host by address and folds the host's error code into the button
 * number, so callers test one value.
 */
#include "Api/DG/Alerta.hpp"

#include "Api/ApelDialoguri.hpp"

namespace DG {

short Alerta(short tip, const GS::UniString& titlu, const GS::UniString& mare, const GS::UniString& mic,
             const GS::UniString& buton1, const GS::UniString& buton2, const GS::UniString& buton3) {
    short apasat = 0;
    if (api::DGAlerta(tip, &titlu, &mare, &mic, &buton1, &buton2, &buton3, &apasat) != NoError) return 0;
    return apasat;
}

}  // namespace DG
