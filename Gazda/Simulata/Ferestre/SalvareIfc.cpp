#include "Simulata/Ferestre/SalvareIfc.hpp"

namespace simulata {

GSErrCode ListeazaTraducatoriiIfc(const Proiectul&, Blocuri&, API_ListaTraducatoriIfc& lista) {
    lista.clear();
    return NoError;
}

GSErrCode SalveazaIfc(const Proiectul&, const Blocuri&, const API_SavePars_Ifc&, const platforma::TextLat&) {
    return api::kRefuzat;
}

}  // namespace simulata
