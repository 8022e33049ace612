// The open project's preferences: the stand-in keeps the working units only, read and written.
#include "Simulata/Proiect/OperatiiPreferinte.hpp"

namespace simulata {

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

// Written as a whole, inside an undo step, so that Undo brings the units back. A unit number or a count of
// decimals below 0 is refused.
GSErrCode OperatiiPreferinte::ScriePreferintele(API_Token, API_PrefsTypeID fel, const void* preferinte) {
    if (preferinte == nullptr || fel != APIPrefs_WorkingUnitsID) return api::kParametriGresiti;
    if (!proiect.Deschis()) return api::kRefuzat;
    if (const GSErrCode cod = proiect.CerePas(); cod != NoError) return cod;
    const auto& unitati = *static_cast<const API_WorkingUnitPrefs*>(preferinte);
    if (unitati.lengthUnit < 0 || unitati.lenDecimals < 0 || unitati.areaDecimals < 0 || unitati.angleDecimals < 0)
        return api::kParametriGresiti;
    return proiect.Schimba(Parti::Preferinte, [&](Model& model) {
        model.preferinte = {unitati.lengthUnit, unitati.lenDecimals, unitati.areaDecimals, unitati.angleDecimals};
    });
}

}  // namespace simulata
