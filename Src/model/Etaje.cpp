#include "model/Etaje.hpp"

#include <cstdint>

#include "Api/ApelEtaje.hpp"
#include "Api/ApelMemorie.hpp"

namespace citire {

void CitesteEtajele(std::vector<Etaj>& etaje, short* curent) {
    etaje.clear();
    API_StoryInfo info;
    const GSErrCode cod = api::CitesteSetarileEtajelor(&info);
    api::ManerGazda date(info.data);  // released on every path, a refusal that left a block included
    if (cod != NoError) return;
    // One record per story from the first to the last, as many as the block holds.
    const std::size_t numar = api::NumarCitibil(std::int64_t{info.lastStory} - info.firstStory + 1, date.Get(),
                                                sizeof(API_StoryType));
    const auto* inregistrari = numar == 0 ? nullptr : reinterpret_cast<const API_StoryType*>(*date.Get());
    for (std::size_t i = 0; i < numar; ++i) {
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
