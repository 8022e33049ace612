/*
 * Reads a zone's label from its element record and measures zones and slabs through the host's
 * quantity calculation. Both measuring functions go through Cantitati, which asks for just the
 * quantities they list.
 */
#include "citire/Zone.hpp"

#include <initializer_list>

#include "Api/ApelCantitati.hpp"
#include "json/Utf8DinUniString.hpp"
#include "citire/ElementCitit.hpp"

namespace citire {

namespace {

GSErrCode Cantitati(const API_Guid& guid, std::initializer_list<API_QuantityID> cerute, API_ElementQuantity& q) {
    API_QuantitiesMask masca;
    // The mask is indexed by quantity identifier; a field read from `q` afterwards needs its
    // identifier in `cerute`.
    for (const API_QuantityID id : cerute) masca.bytes[id] = 0xFF;
    const API_QuantityPar parametri;
    return api::CantitatileElementului(&guid, &parametri, &masca, &q);
}

}  // namespace

// The zone member is read without a check of the element type, so the GUID must be a zone's.
// Number "12" and name "Hol" give "12 Hol".
std::string EtichetaZonei(const API_Guid& guid) {
    API_Element zona;
    if (guid.IsNull() || !CitesteElementul(guid, zona)) return {};
    const std::string nume = comenzi::Utf8DinUniString(GS::UniString(zona.zone.roomName));
    const std::string numar = comenzi::Utf8DinUniString(GS::UniString(zona.zone.roomNoStr));
    return numar.empty() ? nume : numar + " " + nume;
}

bool CitesteCantitatileZonei(const API_Guid& guid, CantitatiZona& cantitati) {
    API_ElementQuantity q;
    if (Cantitati(guid, {APIQ_ZoneArea, APIQ_ZonePerimeter, APIQ_ZoneHeight, APIQ_ZoneNetArea, APIQ_ZoneCalcArea},
                  q) != NoError)
        return false;
    // The values are matched by position to the fields of CantitatiZona, so both orders must
    // change together.
    cantitati = {q.zone.area, q.zone.perimeter, q.zone.height, q.zone.netArea, q.zone.calcArea};
    return true;
}

// A result of 0 does not tell a refusal from an empty area.
double CitesteAriaBrutaAPlacii(const API_Guid& guid) {
    API_ElementQuantity q;
    return Cantitati(guid, {APIQ_GrossArea}, q) == NoError ? q.slab.grossArea : 0.0;
}

}  // namespace citire
