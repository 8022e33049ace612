/*
 * Forwards each call to the host, naming the item by its palette's number and its own element
 * number. The palette is held by reference and asked for its number on every call, so it must
 * outlive the browser.
 */
#include "Api/DG/Browser.hpp"

#include "Api/ApelPalete.hpp"

namespace DG {

void Browser::LoadURL(const GS::UniString& adresa) {
    if (paleta_.GetId() != 0) api::DGIncarcaAdresa(paleta_.GetId(), element_, &adresa);
}

GS::UniString Browser::GetURL() const {
    GS::UniString adresa;
    if (paleta_.GetId() == 0 || api::DGAdresaBrowserului(paleta_.GetId(), element_, &adresa) != NoError) return {};
    return adresa;
}

void Browser::ExecuteJS(const GS::UniString& script) {
    if (paleta_.GetId() != 0) api::DGRuleazaScript(paleta_.GetId(), element_, &script);
}

bool Browser::RegisterAsynchJSObject(const ObiectJs& obiect) {
    return paleta_.GetId() != 0 && api::DGInregistreazaObiectJs(paleta_.GetId(), element_, &obiect) == NoError;
}

void Browser::SetSize(int latime, int inaltime) {
    if (paleta_.GetId() != 0) api::DGMarimeElement(paleta_.GetId(), element_, latime, inaltime);
}

void Browser::Resize(int dx, int dy) {
    std::int32_t latime = 0;
    std::int32_t inaltime = 0;
    // The size must be read before it can be changed by a difference: 400 by 300 with dx 20 and dy
    // -10 becomes 420 by 290.
    if (paleta_.GetId() == 0 || api::DGCitesteMarimeElement(paleta_.GetId(), element_, &latime, &inaltime) != NoError) {
        return;
    }
    api::DGMarimeElement(paleta_.GetId(), element_, latime + dx, inaltime + dy);
}

}  // namespace DG
