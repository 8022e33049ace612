/*
 * Reads the host's story list into plain records and sends story commands back. A story's height
 * is derived from the level of the next one, and a recorded story is found again by id and name,
 * since its index can move.
 */
#include "setari/EtajeleProiectului.hpp"

#include <algorithm>

#include "Api/ApelEtaje.hpp"
#include "Api/ApelMemorie.hpp"
#include "json/Utf8DinUniString.hpp"
#include "model/ComandaEtajului.hpp"
#include "text/Text.hpp"

namespace setari {

std::vector<EtajCitit> EtajeleProiectului(short* curent) {
    API_StoryInfo info;
    const GSErrCode cod = api::CitesteSetarileEtajelor(&info);
    // Takes the handle before the code is looked at, so the early return releases it too.
    const api::ManerGazda lista(info.data);
    std::vector<EtajCitit> etaje;
    if (cod != NoError || info.data == nullptr) return etaje;
    if (curent != nullptr) *curent = info.actStory;
    // Both ends are included: stories -1 to 3 are 3 - (-1) + 1 = 5.
    const std::size_t numar =
        api::NumarCitibil(std::int64_t{info.lastStory} - info.firstStory + 1, info.data, sizeof(API_StoryType));
    const auto* etaj = reinterpret_cast<const API_StoryType*>(*info.data);
    for (std::size_t i = 0; i < numar; ++i) {
        EtajCitit citit;
        citit.index = etaj[i].index;
        citit.id = etaj[i].floorId;
        const char16_t* nume = etaj[i].uName;  // up to its zero, never past the field
        citit.nume = platforma::Utf8DinUtf16({nume, static_cast<std::size_t>(std::find(nume, nume + API_UniLongNameLen, u'\0') - nume)});
        citit.cota = etaj[i].level;
        citit.linia_in_sectiuni = etaj[i].dispOnSections;
        // Each story closes the one before it: levels 0, 3 and 5.8 give heights 3 and 2.8, and the
        // last keeps -1.
        if (!etaje.empty()) etaje.back().inaltime = citit.cota - etaje.back().cota;
        etaje.push_back(std::move(citit));
    }
    return etaje;
}

std::optional<short> IndexulEtajului(const std::vector<EtajCitit>& etaje, short id, std::string_view nume) {
    // The id decides: when its story bears another name, the search ends there with none.
    for (const EtajCitit& etaj : etaje)
        if (etaj.id == id) return etaj.nume == nume ? std::optional<short>(etaj.index) : std::nullopt;
    return std::nullopt;
}

GSErrCode TrimiteComandaDeEtaj(API_StoryCmdID comanda, short index, std::string_view nume, double numar, bool linia) {
    return modelare::ComandaEtajului(comanda, index, numar, numar, comenzi::UniStringDinUtf8(nume), linia);
}

}  // namespace setari
