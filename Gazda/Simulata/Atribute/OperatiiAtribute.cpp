// The attributes of the open project: the list of one type, one attribute by type and index, a new one, a
// change of one's record, and a layer combination applied to the layers.
#include "Simulata/Atribute/OperatiiAtribute.hpp"

#include <algorithm>
#include <limits>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "Simulata/Elemente/CampuriElement.hpp"
#include "text/Text.hpp"

namespace simulata {

namespace {

bool TipCunoscut(API_AttrTypeID tip) {
    return (tip >= API_LayerID && tip <= API_PenTableID) || tip == API_BuildingMaterialID;
}

void UmpleAntetul(const Atribut& atribut, API_Attr_Head& antet) {
    antet.typeID = static_cast<API_AttrTypeID>(atribut.tip);
    antet.index = atribut.index;
    antet.flags = atribut.flaguri.biti;
}

// A layer's intersection group lives among its extra fields, as the project file keeps it.
constexpr const char* kGrupIntersectie = "grup_intersectie";

std::int32_t GrupulDeIntersectie(const Atribut& strat) {
    return strat.campuri.empty() ? 0 : CampuriCitite(strat.campuri).Intreg(kGrupIntersectie, 0);
}

// The layer names a layer combination lists under `cheie` ("ascunse", "blocate"), in lower case.
std::set<platforma::TextLat> NumeleDinCombinatie(const CampuriCitite& campuri, const char* cheie) {
    std::set<platforma::TextLat> nume;
    const rapidjson::Value* lista = campuri.Membru(cheie);
    if (lista == nullptr || !lista->IsArray()) return nume;
    for (const rapidjson::Value& valoare : lista->GetArray())
        if (valoare.IsString())
            nume.insert(platforma::TransformaInLitereMici(
                platforma::Utf16DinUtf8(std::string_view(valoare.GetString(), valoare.GetStringLength()))));
    return nume;
}

}  // namespace

GSErrCode OperatiiAtribute::ListaAtributelor(API_Token, API_AttrTypeID tip, API_ListaAtribute* lista) {
    if (lista == nullptr || !TipCunoscut(tip)) return api::kParametriGresiti;
    if (!proiect.Deschis()) return api::kRefuzat;
    lista->clear();
    // The model keeps the attributes ordered by type, then index: the host's order.
    for (const Atribut& atribut : proiect.Modelul().atribute) {
        if (atribut.tip != static_cast<TipAtribut>(tip)) continue;
        API_Attribute inregistrare;
        UmpleAntetul(atribut, inregistrare.header);
        lista->push_back(inregistrare);
    }
    return NoError;
}

GSErrCode OperatiiAtribute::CitesteAtributul(API_Token, API_Attribute* atribut) {
    if (atribut == nullptr || !TipCunoscut(atribut->header.typeID)) return api::kParametriGresiti;
    if (!proiect.Deschis()) return api::kRefuzat;
    const Atribut* gasit =
        CautaAtributul(proiect.Modelul(), static_cast<TipAtribut>(atribut->header.typeID), atribut->header.index);
    if (gasit == nullptr) return api::kIdGresit;
    UmpleAntetul(*gasit, atribut->header);
    if (atribut->header.uniStringNamePtr != nullptr) *atribut->header.uniStringNamePtr = gasit->nume;
    if (gasit->tip == TipAtribut::Strat) atribut->layer.conClassId = GrupulDeIntersectie(*gasit);
    return NoError;
}

GSErrCode OperatiiAtribute::CreeazaAtributul(API_Token, API_Attribute* atribut) {
    if (atribut == nullptr || !TipCunoscut(atribut->header.typeID)) return api::kParametriGresiti;
    if (!proiect.Deschis()) return api::kRefuzat;
    if (const GSErrCode cod = proiect.CerePas(); cod != NoError) return cod;
    const GS::UniString* nume = atribut->header.uniStringNamePtr;
    if (nume == nullptr || nume->IsEmpty()) return api::kParametriGresiti;
    const auto tip = static_cast<TipAtribut>(atribut->header.typeID);
    // The project file holds intersection groups from 0 up: a layer it could not load back is not made.
    if (tip == TipAtribut::Strat && atribut->layer.conClassId < 0) return api::kParametriGresiti;
    const platforma::TextLat cautat = platforma::TransformaInLitereMici(nume->Unitati());
    const std::vector<Atribut>& atribute = proiect.Modelul().atribute;
    int ultimul = 0;
    for (const Atribut& existent : atribute) {
        if (existent.tip != tip) continue;
        if (platforma::TransformaInLitereMici(existent.nume.Unitati()) == cautat) return api::kNumeFolosit;
        ultimul = std::max(ultimul, existent.index);
    }
    if (ultimul == std::numeric_limits<int>::max()) return api::kRefuzat;  // no index left after the last
    Atribut nou;
    nou.tip = tip;
    nou.index = ultimul + 1;
    nou.nume = *nume;
    nou.flaguri.biti = atribut->header.flags;
    if (tip == TipAtribut::Strat)
        nou.campuri = "{\"" + std::string(kGrupIntersectie) + "\":" + std::to_string(atribut->layer.conClassId) + "}";
    const GSErrCode cod = proiect.Schimba([&](Model& model) {
        // After the type's last attribute: the model stays in the host's order, by type, then index.
        const auto loc = std::upper_bound(model.atribute.begin(), model.atribute.end(), nou,
                                          [](const Atribut& a, const Atribut& b) {
                                              return std::pair(a.tip, a.index) < std::pair(b.tip, b.index);
                                          });
        model.atribute.insert(loc, nou);
    });
    if (cod == NoError) atribut->header.index = nou.index;
    return cod;
}

// The record only: the name, when one is given (still unique in its type ignoring case), and the flags.
GSErrCode OperatiiAtribute::SchimbaAtributul(API_Token, API_Attribute* atribut) {
    if (atribut == nullptr || !TipCunoscut(atribut->header.typeID)) return api::kParametriGresiti;
    if (!proiect.Deschis()) return api::kRefuzat;
    if (const GSErrCode cod = proiect.CerePas(); cod != NoError) return cod;
    const auto tip = static_cast<TipAtribut>(atribut->header.typeID);
    const int index = atribut->header.index;
    if (CautaAtributul(proiect.Modelul(), tip, index) == nullptr) return api::kIdGresit;
    const GS::UniString* nume = atribut->header.uniStringNamePtr;
    if (nume != nullptr) {
        if (nume->IsEmpty()) return api::kParametriGresiti;
        for (const Atribut& existent : proiect.Modelul().atribute)
            if (existent.tip == tip && existent.index != index &&
                platforma::ComparaFaraMajuscule(existent.nume.Unitati(), nume->Unitati()))
                return api::kNumeFolosit;
    }
    const std::uint32_t flaguri = atribut->header.flags;
    return proiect.Schimba([&](Model& model) {
        Atribut& tinta = *CautaAtributul(model, tip, index);
        if (nume != nullptr) tinta.nume = *nume;
        tinta.flaguri.biti = flaguri;
    });
}

// A layer combination names the layers it hides ("ascunse") and locks ("blocate"), ignoring letter case; applied,
// every layer is hidden and locked as it says, and the others are shown and unlocked. The host's own layer
// stays shown and unlocked.
GSErrCode OperatiiAtribute::AplicaCombinatiaDeStraturi(API_Token, API_AttributeIndex index) {
    if (!proiect.Deschis()) return api::kRefuzat;
    if (const GSErrCode cod = proiect.CerePas(); cod != NoError) return cod;
    const Atribut* combinatie = CautaAtributul(proiect.Modelul(), TipAtribut::CombinatieStraturi, index);
    if (combinatie == nullptr) return api::kIdGresit;
    const CampuriCitite campuri(combinatie->campuri);
    const auto ascunse = NumeleDinCombinatie(campuri, "ascunse");
    const auto blocate = NumeleDinCombinatie(campuri, "blocate");
    constexpr auto kAscuns = static_cast<std::uint32_t>(FanionStrat::Ascuns);
    constexpr auto kBlocat = static_cast<std::uint32_t>(FanionStrat::Blocat);
    return proiect.Schimba([&](Model& model) {
        for (Atribut& strat : model.atribute) {
            if (strat.tip != TipAtribut::Strat || strat.index == api::kStratulGazdei) continue;
            const platforma::TextLat nume = platforma::TransformaInLitereMici(strat.nume.Unitati());
            std::uint32_t biti = strat.flaguri.biti & ~(kAscuns | kBlocat);
            if (ascunse.count(nume) != 0) biti |= kAscuns;
            if (blocate.count(nume) != 0) biti |= kBlocat;
            strat.flaguri.biti = biti;
        }
    });
}

GSErrCode OperatiiAtribute::DefinitiileAtributului(API_Token, API_AttrTypeID, API_AttributeIndex,
                                                   API_AttributeDefExt*) {
    return api::kOperatieLipsa;
}

GSErrCode OperatiiAtribute::ElibereazaDefinitiileAtributului(API_Token, API_AttributeDefExt*) {
    return api::kOperatieLipsa;
}

GSErrCode OperatiiAtribute::CreeazaAtributulCuDefinitii(API_Token, API_Attribute*, const API_AttributeDefExt*) {
    return api::kOperatieLipsa;
}

GSErrCode OperatiiAtribute::SchimbaAtributulCuDefinitii(API_Token, API_Attribute*, const API_AttributeDefExt*) {
    return api::kOperatieLipsa;
}

GSErrCode OperatiiAtribute::StergeAtributele(API_Token, API_AttrTypeID, const API_ListaIndiciAtribute*) {
    return api::kOperatieLipsa;
}

}  // namespace simulata
