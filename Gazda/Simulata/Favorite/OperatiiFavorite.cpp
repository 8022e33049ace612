// The favourites: found by name as the host folds names, made from an element record (and its memo), renamed
// and deleted. A favourite keeps the element without its identity: what the tool would make, not where.
#include "Simulata/Favorite/OperatiiFavorite.hpp"

#include <algorithm>
#include <cstdint>

#include "Simulata/Elemente/Implicite.hpp"
#include "Simulata/Elemente/InregistrareElement.hpp"
#include "Simulata/PliereaLiterelor.hpp"

namespace simulata {

namespace {

// The host's limit for a favourite's name, in UTF-16 units.
constexpr std::size_t kNumeMaxim = 255;

const Favorita* CautaFavorita(const Model& model, const GS::UniString& nume) {
    for (const Favorita& favorita : model.favorite)
        if (AcelasiNumeFaraMajuscule(favorita.nume.Unitati(), nume.Unitati())) return &favorita;
    return nullptr;
}

std::size_t LoculFavoritei(const Model& model, const GS::UniString& nume) {
    return static_cast<std::size_t>(CautaFavorita(model, nume) - model.favorite.data());
}

bool NumeBun(const GS::UniString& nume) {
    const std::u16string& unitati = nume.Unitati();
    return !unitati.empty() && unitati.size() <= kNumeMaxim &&
           std::none_of(unitati.begin(), unitati.end(), [](char16_t u) { return u < 0x20 || u == 0x7F; });
}

}  // namespace

GSErrCode OperatiiFavorite::NumeleFavoritelor(API_Token, API_ElemTypeID tip, std::vector<GS::UniString>* nume) {
    if (nume == nullptr) return api::kParametriGresiti;
    if (!proiect.Deschis()) return api::kRefuzat;
    nume->clear();
    for (const Favorita& favorita : proiect.Modelul().favorite)
        if (static_cast<API_ElemTypeID>(favorita.element.tip) == tip) nume->push_back(favorita.nume);
    return NoError;
}

// The element as a record of its tool, and its memo's parts when the caller asks for the memo.
GSErrCode OperatiiFavorite::CitesteFavorita(API_Token, API_Favorite* favorita) {
    if (favorita == nullptr) return api::kParametriGresiti;
    if (favorita->memo) *favorita->memo = API_ElementMemo{};
    if (!proiect.Deschis()) return api::kRefuzat;
    const Model& model = proiect.Modelul();
    const Favorita* gasita = CautaFavorita(model, favorita->name);
    if (gasita == nullptr) return api::kIdGresit;
    API_Element element;
    UmpleElementul(gasita->element, registre, model, proiect.Revizia(), element);
    element.header.floorInd = model.etaj_curent;  // a tool draws on the story the user looks at
    if (favorita->memo) UmpleMemo(gasita->element, model, ~std::uint64_t{0}, blocuri, *favorita->memo);
    favorita->element = element;
    return NoError;
}

// A new favourite from the record as the tool would take it whole, with the memo's parts when there is a memo;
// its name unused by every favourite, ignoring case.
GSErrCode OperatiiFavorite::CreeazaFavorita(API_Token, const API_Favorite* favorita) {
    if (favorita == nullptr) return api::kParametriGresiti;
    if (!proiect.Deschis()) return api::kRefuzat;
    if (const GSErrCode cod = proiect.CerePas(); cod != NoError) return cod;
    const Model& model = proiect.Modelul();
    if (!NumeBun(favorita->name)) return api::kParametriGresiti;
    if (CautaFavorita(model, favorita->name) != nullptr) return api::kNumeFolosit;
    const Element* implicit = ImplicitulUneltei(model, static_cast<TipElement>(favorita->element.header.typeID));
    if (implicit == nullptr) return api::kParametriGresiti;
    Element element = *implicit;
    const API_ElementMemo* memo = favorita->memo ? &*favorita->memo : nullptr;
    if (const GSErrCode cod = AplicaInregistrarea(model, blocuri, favorita->element, nullptr, memo,
                                                  memo != nullptr ? ~std::uint64_t{0} : 0, element))
        return cod;
    element.guid = GS::Guid();
    element.etaj = 0;
    element.baza = IdBaza::Plan;
    element.proprietar = GS::Guid();
    element.rezervat = false;
    return proiect.Schimba(Parti::Favorite, [&](Model& schimbat) {
        schimbat.favorite.push_back({favorita->name, std::move(element)});
    });
}

GSErrCode OperatiiFavorite::RedenumesteFavorita(API_Token, const GS::UniString* nume, const GS::UniString* nou) {
    if (nume == nullptr || nou == nullptr) return api::kParametriGresiti;
    if (!proiect.Deschis()) return api::kRefuzat;
    if (const GSErrCode cod = proiect.CerePas(); cod != NoError) return cod;
    const Model& model = proiect.Modelul();
    const Favorita* gasita = CautaFavorita(model, *nume);
    if (gasita == nullptr) return api::kIdGresit;
    if (!NumeBun(*nou)) return api::kParametriGresiti;
    // Its own name in other letters is no clash.
    const Favorita* alta = CautaFavorita(model, *nou);
    if (alta != nullptr && alta != gasita) return api::kNumeFolosit;
    const std::size_t loc = LoculFavoritei(model, *nume);
    return proiect.Schimba(Parti::Favorite, [&](Model& schimbat) { schimbat.favorite[loc].nume = *nou; });
}

GSErrCode OperatiiFavorite::StergeFavorita(API_Token, const GS::UniString* nume) {
    if (nume == nullptr) return api::kParametriGresiti;
    if (!proiect.Deschis()) return api::kRefuzat;
    if (const GSErrCode cod = proiect.CerePas(); cod != NoError) return cod;
    const Model& model = proiect.Modelul();
    if (CautaFavorita(model, *nume) == nullptr) return api::kIdGresit;
    const std::size_t loc = LoculFavoritei(model, *nume);
    return proiect.Schimba(Parti::Favorite, [&](Model& schimbat) {
        schimbat.favorite.erase(schimbat.favorite.begin() + static_cast<std::ptrdiff_t>(loc));
    });
}

}  // namespace simulata
