#pragma once
// A stair's baseline as the memo hands it to the host: its points (from 1, as many as its count says), its arcs
// (from the point they start at) and, when given, how it turns at each vertex (from 1). Both the new stair and
// the stair solver read it so.
#include "Api/Element.hpp"
#include "Api/ElementMemo.hpp"
#include "Simulata/Elemente/Scari/MotorScara.hpp"
#include "Simulata/Memorie/Blocuri.hpp"

namespace simulata {

// The baseline, arcs and turns of `memo` into the request; kPoligonGresit when the counts say more than the
// blocks hold, an arc names no segment, or a point is not finite.
GSErrCode CerereaDinMemo(const Blocuri& blocuri, const API_ElementMemo& memo, CerereScara& cerere);

// A design rule of the record, as the engine keeps it.
inline RegulaScarii RegulaDin(const API_StairRule& r) { return {r.minValue, r.maxValue, r.minEnabled, r.maxEnabled}; }

}  // namespace simulata
