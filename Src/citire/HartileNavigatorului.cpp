/*
 * Flattens the tree of a navigator map into a list and gives item types their words. A single
 * macro table generates both word lookups, so a type's word and the choice to keep it stay
 * together. A listing asks for the map's root, walks down from it depth first, and keeps an item
 * when its type has a word in the second lookup.
 */
#include "citire/HartileNavigatorului.hpp"

#include "Api/ApelMemorie.hpp"
#include "Api/ApelNavigator.hpp"

namespace citire {

// One table of the navigator's kind words: the host's item type, its word, and whether the lists keep it (the
// seven kinds of views an operation may name).
#define KERVO_FELURI_VEDERI(X)              \
    X(2, "etaj", true)                      \
    X(3, "sectiune", true)                  \
    X(4, "detaliu", true)                   \
    X(5, "perspectiva", false)              \
    X(6, "axonometrie", false)              \
    X(7, "lista", false)                    \
    X(8, "lista", false)                    \
    X(19, "lista", false)                   \
    X(9, "cuprins", false)                  \
    X(20, "fatada", true)                   \
    X(21, "fatada_interioara", true)        \
    X(22, "foaie_lucru", true)              \
    X(23, "document_3d", true)

const char* FelulVederii(std::int32_t tip) {
    switch (tip) {
#define KERVO_CAZ_FEL(numar, cuvant, pastrat) \
    case numar: return cuvant;
        KERVO_FELURI_VEDERI(KERVO_CAZ_FEL)
#undef KERVO_CAZ_FEL
        default: return "altul";
    }
}

// Differs from the lookup above for types that have a word but are not kept: 5 gives "perspectiva"
// there and "" here.
const char* NumesteFelulVederii(std::int32_t tip) {
    switch (tip) {
#define KERVO_CAZ_PASTRAT(numar, cuvant, pastrat) \
    case numar: return pastrat ? cuvant : "";
        KERVO_FELURI_VEDERI(KERVO_CAZ_PASTRAT)
#undef KERVO_CAZ_PASTRAT
        default: return "";
    }
}

namespace {
bool EPastrat(std::int32_t tip) { return *NumesteFelulVederii(tip) != '\0'; }
}  // namespace

void ParcurgeNavigatorul(const API_NavigatorItem& item, std::int32_t adancime, std::vector<API_NavigatorItem>& lista) {
    // Both limits are tested on entering a level, not for each child, and they also bound the
    // recursion.
    if (adancime > 8 || lista.size() > 500) return;
    api::ManerGazda bloc;
    std::int32_t numar = 0;
    if (api::CopiiiItemului(&item, bloc.Adresa(), &numar) != NoError || bloc.Get() == nullptr) return;
    // The children are copied before the walk goes down: the block is released on the way out.
    const auto* inregistrari = reinterpret_cast<const API_NavigatorItem*>(*bloc.Get());
    const std::vector<API_NavigatorItem> copii(
        inregistrari, inregistrari + api::NumarCitibil(numar, bloc.Get(), sizeof(API_NavigatorItem)));
    // Released before the recursion, so the walk holds one block at a time however deep it goes.
    bloc.Elibereaza();
    for (API_NavigatorItem copil : copii) {
        // The map's number is handed down from the parent, because the child is itself passed to
        // the host for its own children.
        copil.mapId = item.mapId;
        if (EPastrat(copil.itemType)) lista.push_back(copil);
        // Goes down into items that were not kept too, since kept views may lie beneath them.
        ParcurgeNavigatorul(copil, adancime + 1, lista);
    }
}

std::vector<API_NavigatorItem> ListeazaHarta(API_NavigatorMapID harta, API_Guid* radacina) {
    std::vector<API_NavigatorItem> lista;
    API_NavigatorSet set;
    set.mapId = harta;
    if (api::SetulNavigatorului(&set, 0) != NoError) return lista;
    API_NavigatorItem inceput;
    inceput.guid = set.rootGuid;
    inceput.mapId = harta;
    // Given as soon as the set is read, even if the list then stays empty.
    if (radacina != nullptr) *radacina = set.rootGuid;
    ParcurgeNavigatorul(inceput, 0, lista);
    for (API_NavigatorItem& item : lista) item.mapId = harta;
    return lista;
}

std::vector<API_NavigatorItem> ListeazaHartaProiectului() { return ListeazaHarta(API_ProjectMap); }

std::vector<API_NavigatorItem> ListeazaHartaVederilor(API_Guid* radacina) {
    return ListeazaHarta(API_PublicViewMap, radacina);
}

}  // namespace citire
