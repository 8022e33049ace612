// The attributes of the open project: the list of one type, one attribute by type and index, a new one, a
// change of one's record, and a layer combination applied to the layers.
#include "Simulata/Atribute/OperatiiAtribute.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "Simulata/Elemente/CampuriElement.hpp"
#include "Simulata/Elemente/GeometrieElement.hpp"
#include "Simulata/Elemente/OperatiiElementeDetalii.hpp"
#include "Simulata/PliereaLiterelor.hpp"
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

// The layer names a layer combination lists under `cheie` ("ascunse", "blocate"), folded.
std::set<std::u16string> NumeleDinCombinatie(const CampuriCitite& campuri, const char* cheie) {
    std::set<std::u16string> nume;
    const rapidjson::Value* lista = campuri.Membru(cheie);
    if (lista == nullptr || !lista->IsArray()) return nume;
    for (const rapidjson::Value& valoare : lista->GetArray())
        if (valoare.IsString())
            nume.insert(PliazaLiterele(
                platforma::Utf16DinUtf8(std::string_view(valoare.GetString(), valoare.GetStringLength()))));
    return nume;
}

// The attribute's fields with a composite's skins from its definition data: each skin's material and thickness,
// in place of those at its place in "straturi" (what else that skin had stays), the other fields as they were.
// kParametriGresiti for a thickness that is not above 0 or a block shorter than its count, kIdGresit for a
// building material that does not exist.
GSErrCode CuStraturile(const Model& model, Blocuri& blocuri, Atribut& compozit, const API_AttributeDefExt& definitii) {
    if (definitii.skinCount < 0) return api::kParametriGresiti;
    const auto numar = static_cast<std::size_t>(definitii.skinCount);
    if (numar == 0) return api::kParametriGresiti;  // a composite has at least one skin
    if (definitii.cwall_compItems == nullptr ||
        blocuri.Marimea(definitii.cwall_compItems) < numar * sizeof(API_CWallComponent))
        return api::kParametriGresiti;
    const auto* piei = reinterpret_cast<const API_CWallComponent*>(*definitii.cwall_compItems);
    for (std::size_t i = 0; i < numar; ++i) {
        if (!std::isfinite(piei[i].fillThick) || !(piei[i].fillThick > 0.0)) return api::kParametriGresiti;
        if (CautaAtributul(model, TipAtribut::Material, piei[i].buildingMaterial) == nullptr) return api::kIdGresit;
    }
    rapidjson::Document campuri;
    if (!compozit.campuri.empty()) campuri.Parse(compozit.campuri.c_str());
    if (!campuri.IsObject()) campuri.SetObject();
    auto& alocator = campuri.GetAllocator();
    rapidjson::Value lista(rapidjson::kArrayType);
    const rapidjson::Value* vechi = MembruDin(campuri, "straturi");
    for (std::size_t i = 0; i < numar; ++i) {
        rapidjson::Value strat(rapidjson::kObjectType);
        if (vechi != nullptr && vechi->IsArray() && i < vechi->Size() && (*vechi)[static_cast<rapidjson::SizeType>(i)].IsObject())
            strat.CopyFrom((*vechi)[static_cast<rapidjson::SizeType>(i)], alocator);
        auto pune = [&](const char* cheie, rapidjson::Value valoare) {
            if (strat.HasMember(cheie)) strat[cheie] = valoare;
            else strat.AddMember(rapidjson::StringRef(cheie), valoare, alocator);
        };
        pune("material", rapidjson::Value(piei[i].buildingMaterial));
        pune("grosime_m", rapidjson::Value(piei[i].fillThick));
        lista.PushBack(strat, alocator);
    }
    if (campuri.HasMember("straturi")) campuri["straturi"] = lista;
    else campuri.AddMember("straturi", lista, alocator);
    rapidjson::StringBuffer text;
    rapidjson::Writer<rapidjson::StringBuffer> scriitor(text);
    campuri.Accept(scriitor);
    compozit.campuri.assign(text.GetString(), text.GetSize());
    return NoError;
}

// Whether an element or a tool's default takes the attribute, or a composite's skin takes the building material.
bool EsteFolosit(const Model& model, TipAtribut tip, int index) {
    auto ia = [&](const Element& e) {
        switch (tip) {
            case TipAtribut::Strat: return e.strat == index;
            case TipAtribut::Material: return e.structura == Structura::Material && e.material == index;
            case TipAtribut::Compozit: return e.structura == Structura::Compozit && e.compozit == index;
            case TipAtribut::CategorieZona: return e.tip == TipElement::Zona && e.categorie == index;
            default: return false;
        }
    };
    if (std::any_of(model.elemente.begin(), model.elemente.end(), ia)) return true;
    if (std::any_of(model.implicite.begin(), model.implicite.end(), ia)) return true;
    if (tip != TipAtribut::Material) return false;
    for (const Atribut& compozit : model.atribute)
        if (compozit.tip == TipAtribut::Compozit)
            for (const API_CWallComponent& strat : StraturileCompozitului(compozit))
                if (strat.buildingMaterial == index) return true;
    return false;
}

}  // namespace

// What the definition data gives an attribute of its type: a composite's skins. Without data, nothing.
GSErrCode OperatiiAtribute::CuDefinitiile(Atribut& atribut, const API_AttributeDefExt* definitii) {
    if (definitii == nullptr) return NoError;
    if (atribut.tip == TipAtribut::Compozit) return CuStraturile(proiect.Modelul(), blocuri, atribut, *definitii);
    return NoError;
}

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

GSErrCode OperatiiAtribute::CreeazaAtributul(API_Token jeton, API_Attribute* atribut) {
    return CreeazaAtributulCuDefinitii(jeton, atribut, nullptr);
}

GSErrCode OperatiiAtribute::CreeazaAtributulCuDefinitii(API_Token, API_Attribute* atribut,
                                                        const API_AttributeDefExt* definitii) {
    if (atribut == nullptr || !TipCunoscut(atribut->header.typeID)) return api::kParametriGresiti;
    if (!proiect.Deschis()) return api::kRefuzat;
    if (const GSErrCode cod = proiect.CerePas(); cod != NoError) return cod;
    const GS::UniString* nume = atribut->header.uniStringNamePtr;
    if (nume == nullptr || nume->IsEmpty()) return api::kParametriGresiti;
    const auto tip = static_cast<TipAtribut>(atribut->header.typeID);
    // The project file holds intersection groups from 0 up: a layer it could not load back is not made.
    if (tip == TipAtribut::Strat && atribut->layer.conClassId < 0) return api::kParametriGresiti;
    const std::u16string cautat = PliazaLiterele(nume->Unitati());
    const std::vector<Atribut>& atribute = proiect.Modelul().atribute;
    int ultimul = 0;
    for (const Atribut& existent : atribute) {
        if (existent.tip != tip) continue;
        if (PliazaLiterele(existent.nume.Unitati()) == cautat) return api::kNumeFolosit;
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
    if (const GSErrCode cod = CuDefinitiile(nou, definitii); cod != NoError) return cod;
    const GSErrCode cod = proiect.Schimba(Parti::Atribute, [&](Model& model) {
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
GSErrCode OperatiiAtribute::SchimbaAtributul(API_Token jeton, API_Attribute* atribut) {
    return SchimbaAtributulCuDefinitii(jeton, atribut, nullptr);
}

// The record, and with definition data, what it holds too.
GSErrCode OperatiiAtribute::SchimbaAtributulCuDefinitii(API_Token, API_Attribute* atribut,
                                                        const API_AttributeDefExt* definitii) {
    if (atribut == nullptr || !TipCunoscut(atribut->header.typeID)) return api::kParametriGresiti;
    if (!proiect.Deschis()) return api::kRefuzat;
    if (const GSErrCode cod = proiect.CerePas(); cod != NoError) return cod;
    const auto tip = static_cast<TipAtribut>(atribut->header.typeID);
    const int index = atribut->header.index;
    const Atribut* existent = CautaAtributul(proiect.Modelul(), tip, index);
    if (existent == nullptr) return api::kIdGresit;
    Atribut schimbat = *existent;
    if (const GSErrCode cod = CuDefinitiile(schimbat, definitii); cod != NoError) return cod;
    const GS::UniString* nume = atribut->header.uniStringNamePtr;
    if (nume != nullptr) {
        if (nume->IsEmpty()) return api::kParametriGresiti;
        for (const Atribut& altul : proiect.Modelul().atribute)
            if (altul.tip == tip && altul.index != index &&
                AcelasiNumeFaraMajuscule(altul.nume.Unitati(), nume->Unitati()))
                return api::kNumeFolosit;
    }
    const std::uint32_t flaguri = atribut->header.flags;
    return proiect.Schimba(Parti::Atribute, [&](Model& model) {
        Atribut& tinta = *CautaAtributul(model, tip, index);
        tinta.campuri = schimbat.campuri;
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
    return proiect.Schimba(Parti::Atribute, [&](Model& model) {
        for (Atribut& strat : model.atribute) {
            if (strat.tip != TipAtribut::Strat || strat.index == api::kStratulGazdei) continue;
            const std::u16string nume = PliazaLiterele(strat.nume.Unitati());
            std::uint32_t biti = strat.flaguri.biti & ~(kAscuns | kBlocat);
            if (ascunse.count(nume) != 0) biti |= kAscuns;
            if (blocate.count(nume) != 0) biti |= kBlocat;
            strat.flaguri.biti = biti;
        }
    });
}

GSErrCode OperatiiAtribute::DefinitiileAtributului(API_Token, API_AttrTypeID tip, API_AttributeIndex index,
                                                   API_AttributeDefExt* definitii) {
    if (definitii == nullptr || !TipCunoscut(tip)) return api::kParametriGresiti;
    *definitii = API_AttributeDefExt{};
    if (!proiect.Deschis()) return api::kRefuzat;
    const Atribut* atribut = CautaAtributul(proiect.Modelul(), static_cast<TipAtribut>(tip), index);
    if (atribut == nullptr) return api::kIdGresit;
    if (atribut->tip == TipAtribut::Compozit) {
        const auto straturi = StraturileCompozitului(*atribut);
        definitii->skinCount = static_cast<std::int32_t>(straturi.size());
        definitii->cwall_compItems = BlocCu(blocuri, straturi);
    }
    return NoError;
}

GSErrCode OperatiiAtribute::ElibereazaDefinitiileAtributului(API_Token, API_AttributeDefExt* definitii) {
    if (definitii == nullptr) return api::kParametriGresiti;
    const bool bun = definitii->cwall_compItems == nullptr || blocuri.Elibereaza(definitii->cwall_compItems);
    *definitii = API_AttributeDefExt{};
    return bun ? NoError : api::kIdGresit;
}

// All or none, inside an undo step. The host keeps its own layer, and refuses an attribute that the model still
// takes (an element's or a tool's layer, building material, composite or zone category, a composite's skin), so
// that no element is left pointing at nothing: a choice to be checked on the real host.
GSErrCode OperatiiAtribute::StergeAtributele(API_Token, API_AttrTypeID tip, const API_ListaIndiciAtribute* indici) {
    if (indici == nullptr || indici->empty() || !TipCunoscut(tip)) return api::kParametriGresiti;
    if (!proiect.Deschis()) return api::kRefuzat;
    if (const GSErrCode cod = proiect.CerePas(); cod != NoError) return cod;
    const auto tipul = static_cast<TipAtribut>(tip);
    const Model& model = proiect.Modelul();
    for (const API_AttributeIndex index : *indici) {
        if (CautaAtributul(model, tipul, index) == nullptr) return api::kIdGresit;
        if (tipul == TipAtribut::Strat && index == api::kStratulGazdei) return api::kRefuzat;
        if (EsteFolosit(model, tipul, index)) return api::kRefuzat;
    }
    const std::set<API_AttributeIndex> sterse(indici->begin(), indici->end());
    return proiect.Schimba(Parti::Atribute, [&](Model& schimbat) {
        std::erase_if(schimbat.atribute,
                      [&](const Atribut& a) { return a.tip == tipul && sterse.count(a.index) != 0; });
    });
}

}  // namespace simulata
