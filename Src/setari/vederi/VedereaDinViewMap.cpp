/*
 * Finds the one saved view a request means by walking the whole View Map and counting the matches,
 * by GUID when an id is given and by lowercased name otherwise.
 */
#include "setari/vederi/VedereaDinViewMap.hpp"

#include "json/Utf8DinUniString.hpp"
#include "setari/CiteazaText.hpp"
#include "setari/vederi/ParcurgeViewMap.hpp"
#include "text/Text.hpp"

namespace setari {

std::string GasesteVedereaDinViewMap(const std::string& id, const std::string& vedere, API_NavigatorItem& item) {
    if (id.empty() && vedere.empty()) return "dai `vedere` (numele vederii din View Map) sau `id`";
    API_Guid guid;
    // An id that does not parse matches nothing; the search does not fall back to the name.
    const bool guid_valid = !id.empty() && guid.DinText(id);
    const platforma::TextLat cautat = platforma::TransformaInLitereMici(comenzi::UniStringDinUtf8(vedere).Unitati());
    std::size_t potriviri = 0;
    for (const VedereDinViewMap& v : ParcurgeViewMap()) {
        const bool potrivita =
            !id.empty() ? guid_valid && v.item.guid == guid
                        : platforma::TransformaInLitereMici(GS::UniString(v.item.uName).Unitati()) == cautat;
        if (!potrivita) continue;
        ++potriviri;
        // The walk goes on after a match to learn whether the name is unique, so with several,
        // `item` holds the last one. Use it only when the result is "".
        item = v.item;
    }
    if (potriviri == 0) return "nu e în View Map vederea " + CiteazaText(id.empty() ? vedere : id);
    if (potriviri > 1)
        return "sunt " + std::to_string(potriviri) + " vederi " + CiteazaText(vedere) + " în View Map: dă `id`-ul uneia";
    return "";
}

}  // namespace setari
