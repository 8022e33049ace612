// Pen sets: their pens (their definition data) and whether they are in effect on the model and on layouts. A pen
// set in effect is not deleted.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "Simulata/Atribute/Tipuri/Ajutoare.hpp"
#include "Simulata/Atribute/Tipuri/DescriptorAtribut.hpp"
#include "Simulata/Elemente/CampuriElement.hpp"
#include "Simulata/Elemente/OperatiiElementeDetalii.hpp"

namespace simulata {
namespace atribute {
namespace {

std::vector<API_Pen> CreioaneleSetului(const Atribut& set) {
    std::vector<API_Pen> creioane;
    const CampuriCitite campuri(set.campuri);
    const rapidjson::Value* lista = campuri.Membru("creioane");
    if (lista == nullptr || !lista->IsArray()) return creioane;
    for (const rapidjson::Value& c : lista->GetArray()) {
        API_Pen creion;
        const rapidjson::Value* index = MembruDin(c, "index");
        creion.index = static_cast<std::int16_t>(index != nullptr && index->IsInt() ? index->GetInt() : 0);
        creion.rgb = CanaleDinHex(TextDin(MembruDin(c, "culoare")));
        creion.width = NumarDin(MembruDin(c, "grosime_mm"), 0.0);
        const std::string descriere = GS::UniString::DinUtf8(TextDin(MembruDin(c, "descriere"))).ToCodulImplicit();
        std::memcpy(creion.description, descriere.data(), std::min(descriere.size(), sizeof creion.description - 1));
        creioane.push_back(creion);
    }
    return creioane;
}

// A pen set's pens into "creioane": index from 1 to 255, width from 0 to 5 mm, the description from the code
// page (up to its zero, at most 127 bytes).
GSErrCode CuCreioanele(Blocuri& blocuri, Atribut& set, const API_AttributeDefExt& definitii) {
    if (definitii.penItems == nullptr) return NoError;
    const std::size_t marime = blocuri.Marimea(definitii.penItems);
    if (marime == 0 || marime % sizeof(API_Pen) != 0) return api::kParametriGresiti;
    const auto* creioane = reinterpret_cast<const API_Pen*>(*definitii.penItems);
    CampuriDeScris campuri(set.campuri);
    rapidjson::Value lista(rapidjson::kArrayType);
    for (std::size_t i = 0; i < marime / sizeof(API_Pen); ++i) {
        const API_Pen& c = creioane[i];
        if (c.index < 1 || c.index > 255 || !std::isfinite(c.width) || c.width < 0.0 || c.width > 5.0)
            return api::kParametriGresiti;
        const std::size_t lungime = strnlen(c.description, sizeof c.description - 1);
        rapidjson::Value creion(rapidjson::kObjectType);
        creion.AddMember("index", static_cast<int>(c.index), campuri.Alocator());
        creion.AddMember("culoare", Text(HexDinCanale(c.rgb), campuri.Alocator()), campuri.Alocator());
        creion.AddMember("grosime_mm", c.width, campuri.Alocator());
        creion.AddMember("descriere", Text(GS::UniString::DinCodulImplicit({c.description, lungime}).InUtf8(), campuri.Alocator()),
                         campuri.Alocator());
        lista.PushBack(creion, campuri.Alocator());
    }
    campuri.Pune("creioane", std::move(lista));
    set.campuri = campuri.Text();
    return NoError;
}

struct SetCreioane {
    static void Umple(const Atribut& atribut, API_Attribute& inregistrare) {
        const CampuriCitite campuri(atribut.campuri);
        inregistrare.penTable.inEffectForModel = campuri.Bool("activ_pe_model", false);
        inregistrare.penTable.inEffectForLayout = campuri.Bool("activ_pe_plansa", false);
    }

    static void DaDefinitiile(const Atribut& atribut, Blocuri& blocuri, API_AttributeDefExt& definitii) {
        definitii.penItems = BlocCu(blocuri, CreioaneleSetului(atribut));
    }

    static bool ElibereazaDefinitiile(Blocuri& blocuri, API_AttributeDefExt& definitii) {
        return definitii.penItems == nullptr || blocuri.Elibereaza(definitii.penItems);
    }

    static GSErrCode Ia(const Model&, Blocuri& blocuri, Atribut& atribut, const API_Attribute& inregistrare,
                        const API_AttributeDefExt* definitii) {
        if (definitii != nullptr)
            if (const GSErrCode cod = CuCreioanele(blocuri, atribut, *definitii); cod != NoError) return cod;
        const CampuriCitite acum(atribut.campuri);
        if (acum.Bool("activ_pe_model", false) != inregistrare.penTable.inEffectForModel ||
            acum.Bool("activ_pe_plansa", false) != inregistrare.penTable.inEffectForLayout) {
            CampuriDeScris campuri(atribut.campuri);
            campuri.Pune("activ_pe_model", rapidjson::Value(inregistrare.penTable.inEffectForModel));
            campuri.Pune("activ_pe_plansa", rapidjson::Value(inregistrare.penTable.inEffectForLayout));
            atribut.campuri = campuri.Text();
        }
        return NoError;
    }

    static GSErrCode PoateFiSters(const Model&, const Atribut& atribut) {
        API_Attribute set;
        Umple(atribut, set);
        return set.penTable.inEffectForModel || set.penTable.inEffectForLayout ? api::kRefuzat : NoError;
    }

    static GSErrCode UrmariStergere(const Model&, const std::set<API_AttributeIndex>&, simulata::UrmariStergere&) {
        return NoError;
    }
};

}  // namespace
}  // namespace atribute

constinit const DescriptorAtribut kAtributSetCreioane = DescriptorAtributDin<atribute::SetCreioane>();

}  // namespace simulata
