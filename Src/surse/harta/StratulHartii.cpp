/*
 * Looks a layer up by name among the project's layer attributes, optionally making or opening it,
 * and collects the pictures that lie on it.
 */
#include "surse/harta/StratulHartii.hpp"

#include "Api/ApelElemente.hpp"
#include "model/ListeazaElementele.hpp"
#include "json/Eroare.hpp"
#include "json/Utf8DinUniString.hpp"
#include "setari/atribute/ListeazaAtributele.hpp"
#include "surse/pdf/StraturiPdf.hpp"

namespace surse {

bool GasesteSauFaceStratul(const std::string& nume, bool face, std::int32_t& strat) {
    for (const setari::AtributCuNume& a : setari::ListeazaAtributele(API_LayerID)) {
        if (comenzi::Utf8DinUniString(a.nume) != nume) continue;
        strat = setari::IndexCaNumar(a.atribut.header.index);
        constexpr std::uint32_t kAscunsSauBlocat = APILay_Hidden | APILay_Locked;
        // Only the hidden and locked bits are cleared, the other flags are passed on as they were;
        // a layer already open is not written at all.
        if (face && (a.atribut.header.flags & kAscunsSauBlocat) != 0)
            SeteazaStareaUnuiStrat(strat, a.atribut.header.flags & ~kAscunsSauBlocat);
        return true;
    }
    if (!face) return false;
    // An empty text means the layer was made and `strat` holds its index.
    if (const std::string eroare = CreeazaStratulPdf(nume, strat); !eroare.empty()) throw comenzi::Eroare(eroare);
    return true;
}

std::vector<API_Guid> ListeazaHartile(const std::string& nume) {
    std::vector<API_Guid> harti;
    std::int32_t strat = 0;
    // Listing must not change the project, as "stare" also comes through here, so the layer is
    // neither made nor opened.
    if (!GasesteSauFaceStratul(nume, false, strat)) return harti;
    citire::PentruFiecareAntetDeTip(API_PictureID, [&](const API_Elem_Head& antet) {
        if (antet.layer == strat) harti.push_back(antet.guid);
    });
    return harti;
}

}  // namespace surse
