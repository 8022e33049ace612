// The open project's preferences: the stand-in keeps the working units only.
#include "Simulata/OperatiiPreferinte.hpp"

namespace simulata {

// Answers for working units alone. The preferinte pointer is untyped, so the check on fel is what
// justifies the cast: the caller must pass an API_WorkingUnitPrefs, which is filled field by field
// from the model.
GSErrCode OperatiiPreferinte::CitestePreferintele(API_Token, API_PrefsTypeID fel, void* preferinte) {
    if (preferinte == nullptr || fel != APIPrefs_WorkingUnitsID) return api::kParametriGresiti;
    if (!proiect.Deschis()) return api::kRefuzat;
    const Preferinte& model = proiect.Modelul().preferinte;
    auto* unitati = static_cast<API_WorkingUnitPrefs*>(preferinte);
    unitati->lengthUnit = model.unitate_lungime;
    unitati->lenDecimals = model.zecimale_lungime;
    unitati->areaDecimals = model.zecimale_arie;
    unitati->angleDecimals = model.zecimale_unghi;
    return NoError;
}

}  // namespace simulata
