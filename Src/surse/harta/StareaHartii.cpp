// The reply of "harta_sub": what lies on the model, the box the window shows, and the floor plan's trace
// reference when one is on and shown.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "Api/ApelExport.hpp"
#include "Api/ApelFerestre.hpp"
#include "json/Raspuns.hpp"
#include "jurnal/Jurnal.hpp"
#include "surse/harta/ComandaHartaSub.hpp"
#include "surse/harta/PuneHarta.hpp"

namespace surse {

namespace {

std::string Fix(double x) {
    char text[64];
    std::snprintf(text, sizeof text, "%f", x);
    return text;
}

}  // namespace

std::string ScrieStareaHartii(bool pe_model, std::int32_t scoase, std::int32_t etaj) {
    comenzi::Raspuns r;
    r.Bool("pe_model", pe_model);
    API_Box cutie;
    if (api::CutiaVizibila(&cutie, nullptr) == NoError && cutie.xMax > cutie.xMin && cutie.yMax > cutie.yMin)
        r.Lista("vedere", [&](comenzi::Raspuns& l) { l.Real(cutie.xMin).Real(cutie.yMin).Real(cutie.xMax).Real(cutie.yMax); });
    API_DatabaseInfo baza;
    API_TraceReference ref;
    if (api::BazaCurenta(&baza) == NoError && baza.typeID == APIWind_FloorPlanID &&
        api::ReferintaDeUrmarire(&baza.databaseUnId, &ref) == NoError && ref.isTraceOn && ref.isTraceShown) {
        legatura::ScrieInJurnal(
            "harta_sub: trace etaj " + std::to_string(ref.refStory) + ", deasupra " + std::to_string(ref.refOnTop ? 1 : 0) +
            ", activ alfa " + Fix(ref.activeAlpha) + " culoare " + std::to_string(ref.activeColor) + " ton " +
            std::to_string(ref.activeTone) + " fundal " + std::to_string(ref.activeBackground) + ", referinta alfa " +
            Fix(ref.refAlpha) + " culoare " + std::to_string(ref.refColor) + " fundal " + std::to_string(ref.refBackground));
        r.Obiect("referinta", [&](comenzi::Raspuns& o) {
            o.Bool("deasupra", ref.refOnTop);
            // Truncated toward zero; an opacity outside 0..1 from the host is held to it first.
            const double alfa = std::isfinite(ref.activeAlpha) ? std::clamp(ref.activeAlpha, 0.0, 1.0) : 1.0;
            o.Intreg("transparenta_activ_pct", static_cast<std::int32_t>((1.0 - alfa) * 100.0 + 0.5));
            if (ref.refKind == APITraceRef_Story) o.Intreg("etaj", ref.refStory);
        });
    }
    r.Intreg("scoase", scoase);
    if (etaj != kFaraIndex) r.Intreg("etaj", etaj);
    return r.Gata();
}

}  // namespace surse
