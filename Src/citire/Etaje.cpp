/*
 * Turns the host's story settings into a list and writes one story into a reply. A story's height
 * is the difference to the next one's level, so the last has none and its reply omits the field.
 */
#include "citire/Etaje.hpp"

#include "ApelEtaje.hpp"
#include "ApelMemorie.hpp"

namespace citire {

// On a refused read the list ends empty and `curent` keeps its value.
void CitesteEtajele(std::vector<Etaj>& etaje, short* curent) {
    etaje.clear();
    API_StoryInfo info;
    const GSErrCode cod = api::CitesteSetarileEtajelor(&info);
    api::ManerGazda date(info.data);  // released on every path, a refusal that left a block included
    if (cod != NoError || date.Get() == nullptr || info.lastStory < info.firstStory) return;
    const auto* inregistrari = reinterpret_cast<const API_StoryType*>(*date.Get());
    // Both ends count: stories -1 to 2 make four records.
    for (int i = 0; i <= info.lastStory - info.firstStory; ++i) {
        Etaj etaj;
        etaj.index = inregistrari[i].index;
        etaj.nume = GS::UniString(inregistrari[i].uName);
        etaj.cota_m = inregistrari[i].level;
        etaje.push_back(std::move(etaj));
    }
    for (std::size_t i = 0; i + 1 < etaje.size(); ++i) {
        etaje[i].inaltime_m = etaje[i + 1].cota_m - etaje[i].cota_m;
        etaje[i].are_inaltime = true;
    }
    if (curent != nullptr) *curent = info.actStory;
}

void ScrieEtajul(comenzi::Raspuns& obiect, const Etaj& etaj) {
    obiect.Intreg("index", etaj.index).Text("nume", etaj.nume).Rotunjit("cota_m", etaj.cota_m, 3);
    if (etaj.are_inaltime) obiect.Rotunjit("inaltime_m", etaj.inaltime_m, 3);
}

}  // namespace citire
