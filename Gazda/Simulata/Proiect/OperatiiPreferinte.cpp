// The open project's preferences: the working, calculation and dimension units, the reference levels and the
// zone rules, read and written.
#include "Simulata/Proiect/OperatiiPreferinte.hpp"

#include <cmath>

namespace simulata {

namespace {

// The zone rules as the host takes them: percentages up to 100, areas not negative, at most four reductions,
// each above the one before it and above 0.
bool RegulileZonelorSeIau(const API_ZonePrefs& zone) {
    // The count is checked before the loop uses it as an index limit. The percentages are tested
    // only from above: they are read as unsigned values, as the casts in CitestePreferintele show.
    if (zone.wallPercent > 100 || zone.columnPercent > 100 || zone.reductionCount > 4) return false;
    // Both tests are written as a negated >= because every comparison with NaN is false: a NaN
    // limit fails here, while the plainer "< 0.0" would let it through. A limit of exactly 0 is
    // accepted.
    if (!(zone.wallAreaLimit >= 0.0) || !(zone.columnAreaLimit >= 0.0)) return false;
    double sub = 0.0;
    for (int i = 0; i < zone.reductionCount; ++i) {
        // `sub` starts at 0 and then holds the height before, so heights 1.5 and 2.0 pass, while
        // 2.0 and 2.0 fail at the second and a first height of 0 fails at once. NaN needs its own
        // test, since "<= sub" is false for it. With a count of 0 the loop does not run and the
        // rules are accepted.
        if (!std::isfinite(zone.reductionHeight[i]) || zone.reductionHeight[i] <= sub || zone.reductionPercent[i] > 100)
            return false;
        sub = zone.reductionHeight[i];
    }
    return true;
}

}  // namespace

// `fel` alone decides which record `preferinte` is cast to, so the caller must pass the record
// that belongs to that kind; a mismatch cannot be detected here. Without an open project the
// answer is kRefuzat even for an unknown kind, whereas ScriePreferintele checks the kind first.
GSErrCode OperatiiPreferinte::CitestePreferintele(API_Token, API_PrefsTypeID fel, void* preferinte) {
    if (preferinte == nullptr) return api::kParametriGresiti;
    if (!proiect.Deschis()) return api::kRefuzat;
    const Preferinte& model = proiect.Modelul().preferinte;
    switch (fel) {
        case APIPrefs_WorkingUnitsID: {
            auto* unitati = static_cast<API_WorkingUnitPrefs*>(preferinte);
            unitati->lengthUnit = model.unitate_lungime;
            unitati->areaUnit = model.unitate_arie;
            unitati->volumeUnit = model.unitate_volum;
            unitati->angleUnit = model.unitate_unghi;
            unitati->lenDecimals = model.zecimale_lungime;
            unitati->areaDecimals = model.zecimale_arie;
            unitati->volumeDecimals = model.zecimale_volum;
            unitati->angleDecimals = model.zecimale_unghi;
            return NoError;
        }
        case APIPrefs_CalcUnitsID: {
            auto* calcul = static_cast<API_CalcUnitPrefs*>(preferinte);
            calcul->lengthUnit = model.calcul_lungime;
            calcul->lenDecimals = model.calcul_zecimale_lungime;
            calcul->areaUnit = model.calcul_arie;
            calcul->areaDecimals = model.calcul_zecimale_arie;
            calcul->volumeUnit = model.calcul_volum;
            calcul->volDecimals = model.calcul_zecimale_volum;
            calcul->useDisplayedValues = model.calcul_valori_afisate;
            return NoError;
        }
        case APIPrefs_DimensionsID: {
            auto* cote = static_cast<API_DimensionPrefs*>(preferinte);
            // These are pointers, so the loop below writes straight into the caller's record. The
            // order ties each position in the model's `cote` to a group: 0 is linear, 4
            // doorWindow, 7 angular. ScriePreferintele lists the groups in the same order;
            // changing one list alone would give a group another group's unit and decimals. The
            // model may hold no more entries than this list.
            API_DimensionUnit* grupuri[] = {&cote->linear,     &cote->radial,     &cote->level, &cote->elevation,
                                            &cote->doorWindow, &cote->sillHeight, &cote->area,  &cote->angular};
            for (std::size_t i = 0; i < model.cote.size(); ++i) *grupuri[i] = {model.cote[i].unitate, model.cote[i].zecimale};
            return NoError;
        }
        case APIPrefs_ReferenceLevelsID: {
            // The names go into the caller's strings; a record without them is refused.
            auto* cote = static_cast<API_RefLevelsPrefs*>(preferinte);
            // Tested before the first write, so a refused record keeps its old levels as well as
            // its names.
            if (cote->name1 == nullptr || cote->name2 == nullptr) return api::kParametriGresiti;
            *cote->name1 = model.nivel_1_nume;
            *cote->name2 = model.nivel_2_nume;
            cote->level1val = model.nivel_1_m;
            cote->level2val = model.nivel_2_m;
            return NoError;
        }
        case APIPrefs_ZonesID: {
            auto* zone = static_cast<API_ZonePrefs*>(preferinte);
            zone->subtractWalls = model.scade_peretii;
            zone->subtractColumns = model.scade_stalpii;
            // Percentages that came in through ScriePreferintele are at most 100, so narrowing
            // them to a byte loses nothing.
            zone->wallPercent = static_cast<unsigned char>(model.peretii_procent);
            zone->columnPercent = static_cast<unsigned char>(model.stalpii_procent);
            zone->wallAreaLimit = model.peretii_peste_m2;
            zone->columnAreaLimit = model.stalpii_peste_m2;
            zone->reductionCount = static_cast<unsigned char>(model.reduceri.size());
            // The second condition keeps the writes within the four reductions that
            // RegulileZonelorSeIau accepts, whatever the length of the model's list.
            for (std::size_t i = 0; i < model.reduceri.size() && i < 4; ++i) {
                zone->reductionHeight[i] = model.reduceri[i].sub_m;
                zone->reductionPercent[i] = static_cast<unsigned char>(model.reduceri[i].procent);
            }
            return NoError;
        }
    }
    // Each case returns by itself, so only a kind without a case gets here, with the caller's
    // record untouched.
    return api::kParametriGresiti;
}

// Written as a whole, inside an undo step, so that Undo brings the preferences back. A unit number or a count
// of decimals below 0, an elevation that is not finite and zone rules the host would not keep are refused.
GSErrCode OperatiiPreferinte::ScriePreferintele(API_Token, API_PrefsTypeID fel, const void* preferinte) {
    // The checks run from the general to the particular: pointer and kind, open project, undo
    // step, then the values. A record with bad values sent outside a step therefore gets the
    // step's error code. All values of a record are checked before Schimba is called, so a refused
    // record changes nothing.
    if (preferinte == nullptr) return api::kParametriGresiti;
    if (fel != APIPrefs_WorkingUnitsID && fel != APIPrefs_ReferenceLevelsID && fel != APIPrefs_ZonesID &&
        fel != APIPrefs_CalcUnitsID && fel != APIPrefs_DimensionsID)
        return api::kParametriGresiti;
    if (!proiect.Deschis()) return api::kRefuzat;
    if (const GSErrCode cod = proiect.CerePas(); cod != NoError) return cod;
    if (fel == APIPrefs_ReferenceLevelsID) {
        const auto& cote = *static_cast<const API_RefLevelsPrefs*>(preferinte);
        // Both names must be given even when the project is going to keep its own; their text is
        // not checked, so an empty name is accepted.
        if (cote.name1 == nullptr || cote.name2 == nullptr || !std::isfinite(cote.level1val) ||
            !std::isfinite(cote.level2val))
            return api::kParametriGresiti;
        // When the project keeps its level names, the two elevations are still written and the
        // call can still succeed. A caller that needs to know which names stand has to read them
        // back.
        const bool cu_nume = !proiect.PastreazaNumeleCotelor();
        return proiect.Schimba(Parti::Preferinte, [&](Model& model) {
            if (cu_nume) {
                model.preferinte.nivel_1_nume = *cote.name1;
                model.preferinte.nivel_2_nume = *cote.name2;
            }
            model.preferinte.nivel_1_m = cote.level1val;
            model.preferinte.nivel_2_m = cote.level2val;
        });
    }
    if (fel == APIPrefs_ZonesID) {
        const auto& zone = *static_cast<const API_ZonePrefs*>(preferinte);
        // This must come before the change: the copy loop below relies on the count being at most
        // 4 and the heights being in rising order.
        if (!RegulileZonelorSeIau(zone)) return api::kParametriGresiti;
        return proiect.Schimba(Parti::Preferinte, [&](Model& model) {
            Preferinte& p = model.preferinte;
            p.scade_peretii = zone.subtractWalls;
            p.scade_stalpii = zone.subtractColumns;
            p.peretii_procent = zone.wallPercent;
            p.stalpii_procent = zone.columnPercent;
            p.peretii_peste_m2 = zone.wallAreaLimit;
            p.stalpii_peste_m2 = zone.columnAreaLimit;
            // The new list replaces the old one. Without the clear, writing two reductions over
            // three would leave five, and the heights might no longer rise.
            p.reduceri.clear();
            for (int i = 0; i < zone.reductionCount; ++i)
                p.reduceri.push_back({zone.reductionHeight[i], zone.reductionPercent[i]});
        });
    }
    if (fel == APIPrefs_CalcUnitsID) {
        const auto& calcul = *static_cast<const API_CalcUnitPrefs*>(preferinte);
        // Only the lower bound is checked; a unit number too large for its list is not refused
        // here. Zero is valid for units and for decimals.
        if (calcul.lengthUnit < 0 || calcul.areaUnit < 0 || calcul.volumeUnit < 0 || calcul.lenDecimals < 0 ||
            calcul.areaDecimals < 0 || calcul.volDecimals < 0)
            return api::kParametriGresiti;
        return proiect.Schimba(Parti::Preferinte, [&](Model& model) {
            Preferinte& p = model.preferinte;
            p.calcul_lungime = calcul.lengthUnit, p.calcul_zecimale_lungime = calcul.lenDecimals;
            p.calcul_arie = calcul.areaUnit, p.calcul_zecimale_arie = calcul.areaDecimals;
            p.calcul_volum = calcul.volumeUnit, p.calcul_zecimale_volum = calcul.volDecimals;
            p.calcul_valori_afisate = calcul.useDisplayedValues;
        });
    }
    if (fel == APIPrefs_DimensionsID) {
        const auto& cote = *static_cast<const API_DimensionPrefs*>(preferinte);
        // Copies in the same order as the pointers in CitestePreferintele, so that position i
        // means the same group in both directions.
        const API_DimensionUnit grupuri[] = {cote.linear,     cote.radial,     cote.level, cote.elevation,
                                             cote.doorWindow, cote.sillHeight, cote.area,  cote.angular};
        // Units are checked even when the dimension standard will keep them from being stored, so
        // one negative unit refuses the whole record, decimals included.
        for (const API_DimensionUnit& grup : grupuri)
            if (grup.unit < 0 || grup.decimals < 0) return api::kParametriGresiti;
        // Under a dimension standard of the project's the units stay the standard's: only the decimals change.
        return proiect.Schimba(Parti::Preferinte, [&](Model& model) {
            Preferinte& p = model.preferinte;
            for (std::size_t i = 0; i < p.cote.size(); ++i) {
                // The standard is looked up in the model being changed. If it is set and a group
                // arrives with unit 2 and 3 decimals, the 3 is stored and the group's old unit
                // stays.
                if (!p.standard_de_cotare) p.cote[i].unitate = grupuri[i].unit;
                p.cote[i].zecimale = grupuri[i].decimals;
            }
        });
    }
    // Working units are the only kind left here: the test at the top let five kinds in and the
    // other four have returned. A kind added to that test needs its own branch above, or its
    // record would be read as working units.
    const auto& unitati = *static_cast<const API_WorkingUnitPrefs*>(preferinte);
    if (unitati.lengthUnit < 0 || unitati.areaUnit < 0 || unitati.volumeUnit < 0 || unitati.angleUnit < 0 ||
        unitati.lenDecimals < 0 || unitati.areaDecimals < 0 || unitati.volumeDecimals < 0 || unitati.angleDecimals < 0)
        return api::kParametriGresiti;
    return proiect.Schimba(Parti::Preferinte, [&](Model& model) {
        Preferinte& p = model.preferinte;
        p.unitate_lungime = unitati.lengthUnit, p.zecimale_lungime = unitati.lenDecimals;
        p.unitate_arie = unitati.areaUnit, p.zecimale_arie = unitati.areaDecimals;
        p.unitate_volum = unitati.volumeUnit, p.zecimale_volum = unitati.volumeDecimals;
        p.unitate_unghi = unitati.angleUnit, p.zecimale_unghi = unitati.angleDecimals;
    });
}

}  // namespace simulata
