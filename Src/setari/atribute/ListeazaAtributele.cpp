#include "setari/atribute/ListeazaAtributele.hpp"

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

bool GasesteAtributul(API_AttrTypeID tip, std::string_view nume, API_Attribute& gasit, GS::UniString* numele) {
    const platforma::TextLat cautat = CheiaNumeluiUtf8(nume);
    for (const AtributCuNume& atribut : ListeazaAtributele(tip)) {
        if (CheiaNumelui(atribut.nume) != cautat) continue;
        gasit = atribut.atribut;
        if (numele != nullptr) *numele = atribut.nume;
        return true;
    }
    return false;
}

bool CautaAtributulDupaNume(API_AttrTypeID tip, std::string_view nume, API_Attribute& gasit) {
    const platforma::TextLat cautat = CheiaNumeluiUtf8(nume);
    bool are = false;
    ParcurgeAtributele(tip, [&](const API_Attribute& atribut, const GS::UniString& numele) {
        if (CheiaNumelui(numele) != cautat) return false;
        gasit = atribut;
        are = true;
        return true;
    });
    return are;
}

}  // namespace setari
