/*
 * Lists a project's attributes of one type and searches them by name, from the strictest match to
 * the loosest. ParcurgeAtributele walks the host's list and reads each attribute through
 * IaAtributul; Listeaza collects from that walk, and CautaAtributulInGazda can end it early.
 * AtributeDupaNume keeps one list and three maps of positions into it, which Cauta tries in turn.
 * CautaAtributul reads the list and builds the maps anew at each call, so many names are better
 * looked up through one AtributeDupaNume.
 */
#include "setari/atribute/ListeazaAtributele.hpp"

#include <unordered_map>
#include <utility>

#include "Api/ApelAtribute.hpp"
#include "json/Utf8DinUniString.hpp"
#include "model/CheiaNumelui.hpp"
#include "setari/atribute/IaAtributul.hpp"
#include "setari/atribute/NumeDeAfisat.hpp"
#include "text/Text.hpp"

namespace setari {

namespace {

// Walks the host's list of the type, each attribute read with its name, until `vizita` returns true.
template <typename Vizita, typename Numar = void (*)(std::size_t)>
void ParcurgeAtributele(API_AttrTypeID tip, Vizita&& vizita, Numar&& numar = [](std::size_t) {}) {
    API_ListaAtribute lista;
    if (api::ListaAtributelor(tip, &lista) != NoError) return;
    // Told before any attribute is read, so it is an upper bound: entries skipped below make the
    // result shorter.
    numar(lista.size());
    for (const API_Attribute& listat : lista) {
        API_Attribute atribut{};
        atribut.header.typeID = tip;
        atribut.header.index = listat.header.index;
        GS::UniString nume;
        if (!IaAtributul(atribut, nume)) continue;
        if (vizita(atribut, nume)) return;
    }
}

// Every attribute of the type the host gives, as `fa` makes it of its record and its name as shown (the host's own
// layer under its shown name).
template <typename T, typename Fa>
std::vector<T> Listeaza(API_AttrTypeID tip, Fa&& fa) {
    std::vector<T> lista;
    ParcurgeAtributele(
        tip,
        [&](const API_Attribute& atribut, GS::UniString& nume) {
            // Renamed before `fa` sees it, so both public lists, and the maps built from them,
            // hold the shown name.
            if (tip == API_LayerID && EsteNumeleStratuluiGazdei(nume)) nume = GS::UniString(kNumeleStratuluiGazdei);
            lista.push_back(fa(atribut, std::move(nume)));
            return false;
        },
        [&](std::size_t listate) { lista.reserve(listate); });
    return lista;
}

}  // namespace

std::vector<AtributCuNume> ListeazaAtributele(API_AttrTypeID tip) {
    return Listeaza<AtributCuNume>(tip, [](const API_Attribute& atribut, GS::UniString nume) {
        return AtributCuNume{atribut, std::move(nume)};
    });
}

std::vector<NumeDeAtribut> ListeazaIndiciiSiNumele(API_AttrTypeID tip) {
    return Listeaza<NumeDeAtribut>(tip, [](const API_Attribute& atribut, GS::UniString nume) {
        return NumeDeAtribut{atribut.header.index, std::move(nume)};
    });
}

AtributeDupaNume::AtributeDupaNume(std::vector<AtributCuNume> atribute) : atribute_(std::move(atribute)) {
    for (std::size_t i = 0; i < atribute_.size(); ++i) {
        const GS::UniString& nume = atribute_[i].nume;
        // try_emplace keeps the first position. With "Beton" at 0 and "BETON" at 1, both are in
        // `exacte_`, `litere_mici_` has "beton" at 0 only, and `chei_` gathers 0 and 1 under one
        // key.
        exacte_.try_emplace(nume.Unitati(), i);
        litere_mici_.try_emplace(platforma::TransformaInLitereMici(nume.Unitati()), i);
        chei_[CheiaNumelui(nume)].push_back(i);
    }
}

AtributCautat AtributeDupaNume::Cauta(const GS::UniString& nume) const {
    AtributCautat cautat;
    const auto gasit = [&](std::size_t i) {
        cautat.gasit = true;
        cautat.atribut = atribute_[i];
        return cautat;
    };
    // In that example "BETON" gives 1 here, while "beton" fails here and gives 0 by the lower-case
    // map, so names that differ only in case are not reported as look-alikes.
    if (const auto exact = exacte_.find(nume.Unitati()); exact != exacte_.end()) return gasit(exact->second);
    const auto mici = litere_mici_.find(platforma::TransformaInLitereMici(nume.Unitati()));
    if (mici != litere_mici_.end()) return gasit(mici->second);
    const auto cheie = chei_.find(CheiaNumelui(nume));
    if (cheie == chei_.end()) return cautat;
    // A key held by one attribute is a find. " beton" with its leading space reaches this step,
    // and with two under the key `gasit` stays false and both are returned as look-alikes.
    if (cheie->second.size() == 1) return gasit(cheie->second.front());
    for (std::size_t i : cheie->second) cautat.asemanatoare.push_back(atribute_[i]);
    return cautat;
}

AtributCautat CautaAtributul(API_AttrTypeID tip, std::string_view nume) {
    return AtributeDupaNume(ListeazaAtributele(tip)).Cauta(comenzi::UniStringDinUtf8(nume));
}

AtributCautat CautaAtributulInGazda(API_AttrTypeID tip, std::string_view nume) {
    const GS::UniString cautat = comenzi::UniStringDinUtf8(nume);
    std::vector<AtributCuNume> atribute;
    bool exact = false;
    ParcurgeAtributele(tip, [&](const API_Attribute& atribut, const GS::UniString& numele) {
        // Added before the comparison, so when the walk ends on the exact name that attribute is
        // the last of the list.
        atribute.push_back({atribut, numele});
        exact = numele == cautat;
        return exact;
    });
    // The exact name ends the walk: nothing after it can win.
    if (exact) return AtributCautat{true, std::move(atribute.back()), {}};
    return AtributeDupaNume(std::move(atribute)).Cauta(cautat);
}

namespace {

// The attribute a search found, or the first of its look-alikes: whether the name is taken.
bool LuatDe(AtributCautat cautat, API_Attribute& gasit, GS::UniString* numele) {
    // Look-alikes count as taken too, so a false result means that not even the loosest key
    // matched.
    if (!cautat.gasit && cautat.asemanatoare.empty()) return false;
    AtributCuNume& ales = cautat.gasit ? cautat.atribut : cautat.asemanatoare.front();
    gasit = ales.atribut;
    if (numele != nullptr) *numele = std::move(ales.nume);
    return true;
}

}  // namespace

bool GasesteAtributul(API_AttrTypeID tip, std::string_view nume, API_Attribute& gasit, GS::UniString* numele) {
    return LuatDe(CautaAtributul(tip, nume), gasit, numele);
}

}  // namespace setari
