/*
 * Puts the floor plan in front, then changes the story, then zooms. Each step runs whatever the
 * one before it answered, and the codes of the last two go back separately, so the caller can tell
 * which one failed.
 */
#include "citire/AduInVedere.hpp"

#include <string>

#include "Api/ApelFerestre.hpp"
#include "citire/Marcaje.hpp"
#include "model/SchimbaEtajulCurent.hpp"

namespace citire {

RezultatVedere AduInVedere(short etaj, const std::vector<API_Guid>& elemente) {
    API_WindowInfo fereastra;
    api::FereastraCurenta(&fereastra);
    if (fereastra.typeID != APIWind_FloorPlanID) {
        API_WindowInfo plan;
        plan.typeID = APIWind_FloorPlanID;
        api::SchimbaFereastra(&plan);
    }
    RezultatVedere rezultat;
    rezultat.etaj = modelare::SchimbaEtajulCurent(etaj);
    rezultat.zoom = api::ZoomLaElemente(elemente.data(), static_cast<std::int32_t>(elemente.size()));
    return rezultat;
}

API_Guid GuidDinText(const std::string& text) {
    API_Guid guid;
    guid.DinText(CheieMarcaj(text));
    return guid;
}

}  // namespace citire
