// Building materials: their connection priority, cut fill and its pens, cut surface, physical numbers and texts.
// A building material an element, a tool's default or a composite's skin is made of is not deleted.
#include <cmath>

#include "Simulata/Atribute/Tipuri/Ajutoare.hpp"
#include "Simulata/Atribute/Tipuri/DescriptorAtribut.hpp"
#include "Simulata/Elemente/CampuriElement.hpp"
#include "Simulata/Elemente/GeometrieElement.hpp"

namespace simulata {
namespace atribute {
namespace {

// A building material's numbers under the keys of its `campuri`, in the record's order.
constexpr std::pair<const char*, double API_BuildingMaterialType::*> kNumereMaterial[] = {
    {"conductivitate_w_mk", &API_BuildingMaterialType::thermalConductivity},
    {"densitate_kg_m3", &API_BuildingMaterialType::density},
    {"caldura_specifica_j_kgk", &API_BuildingMaterialType::heatCapacity},
    {"energie_inglobata", &API_BuildingMaterialType::embodiedEnergy},
    {"carbon_inglobat", &API_BuildingMaterialType::embodiedCarbon},
};
// Its texts the same way.
constexpr std::pair<const char*, GS::UniString* API_BuildingMaterialType::*> kTexteMaterial[] = {
    {"id", &API_BuildingMaterialType::id},
    {"producator", &API_BuildingMaterialType::manufacturer},
    {"descriere", &API_BuildingMaterialType::description},
};

struct Material : FaraDefinitii, FaraCampuri {
    static void Umple(const Atribut& atribut, API_Attribute& inregistrare) {
        const CampuriCitite campuri(atribut.campuri);
        API_BuildingMaterialType& m = inregistrare.buildingMaterial;
        m.connPriority = campuri.Intreg("prioritate", 0);
        m.cutFill = campuri.Intreg("hasura", 1);
        m.cutFillPen = static_cast<std::int16_t>(campuri.Intreg("creion_hasura", 1));
        m.cutFillBackgroundPen = static_cast<std::int16_t>(campuri.Intreg("creion_fundal", -1));
        m.cutMaterial = campuri.Intreg("suprafata", 1);
        for (const auto& [cheie, camp] : kNumereMaterial) m.*camp = campuri.Numar(cheie, 0.0);
        for (const auto& [cheie, camp] : kTexteMaterial)
            if (m.*camp != nullptr) *(m.*camp) = GS::UniString::DinUtf8(campuri.Text(cheie));
    }

    // Its record: priority 0 to 999, a new fill or surface that exists, a fill pen from 1 to 255 and a background
    // pen from -1 (transparent) to 255, physical numbers finite and not negative; texts where the record points at
    // one. Only what differs is written.
    static GSErrCode Ia(const Model& model, Blocuri&, Atribut& material, const API_Attribute& inregistrare,
                        const API_AttributeDefExt*) {
        const API_BuildingMaterialType& m = inregistrare.buildingMaterial;
        if (m.connPriority < 0 || m.connPriority > 999 || m.cutFillPen < 1 || m.cutFillPen > 255 ||
            m.cutFillBackgroundPen < -1 || m.cutFillBackgroundPen > 255)
            return api::kParametriGresiti;
        for (const auto& [cheie, camp] : kNumereMaterial)
            if (!std::isfinite(m.*camp) || m.*camp < 0.0) return api::kParametriGresiti;
        API_Attribute acum;
        Umple(material, acum);
        const API_BuildingMaterialType& a = acum.buildingMaterial;
        // A fill or surface deleted since is kept as it is; one newly given must exist.
        if ((m.cutFill != a.cutFill && CautaAtributul(model, TipAtribut::Hasura, m.cutFill) == nullptr) ||
            (m.cutMaterial != a.cutMaterial && CautaAtributul(model, TipAtribut::Suprafata, m.cutMaterial) == nullptr))
            return api::kIdGresit;
        CampuriDeScris campuri(material.campuri);
        bool schimbat = false;
        auto intreg = [&](const char* cheie, int vechi, int nou) {
            if (vechi == nou) return;
            campuri.Pune(cheie, rapidjson::Value(nou));
            schimbat = true;
        };
        intreg("prioritate", a.connPriority, m.connPriority);
        intreg("hasura", a.cutFill, m.cutFill);
        intreg("creion_hasura", a.cutFillPen, m.cutFillPen);
        intreg("creion_fundal", a.cutFillBackgroundPen, m.cutFillBackgroundPen);
        intreg("suprafata", a.cutMaterial, m.cutMaterial);
        for (const auto& [cheie, camp] : kNumereMaterial)
            if (a.*camp != m.*camp) {
                campuri.Pune(cheie, rapidjson::Value(m.*camp));
                schimbat = true;
            }
        const CampuriCitite vechi(material.campuri);
        for (const auto& [cheie, camp] : kTexteMaterial) {
            const GS::UniString* text = m.*camp;
            if (text == nullptr || vechi.Text(cheie) == text->InUtf8()) continue;
            if (text->IsEmpty()) campuri.Scoate(cheie);
            else campuri.Pune(cheie, Text(text->InUtf8(), campuri.Alocator()));
            schimbat = true;
        }
        if (schimbat) material.campuri = campuri.Text();
        return NoError;
    }

    static GSErrCode PoateFiSters(const Model& model, const Atribut& atribut) {
        const int index = atribut.index;
        if (ElementeleIau(model, [&](const Element& e) { return e.structura == Structura::Material && e.material == index; }))
            return api::kRefuzat;
        for (const Atribut& compozit : model.atribute)
            if (compozit.tip == TipAtribut::Compozit)
                for (const API_CWallComponent& strat : StraturileCompozitului(compozit))
                    if (strat.buildingMaterial == index) return api::kRefuzat;
        return NoError;
    }

    static GSErrCode UrmariStergere(const Model&, const std::set<API_AttributeIndex>&, simulata::UrmariStergere&) {
        return NoError;
    }
};

}  // namespace
}  // namespace atribute

constinit const DescriptorAtribut kAtributMaterial = DescriptorAtributDin<atribute::Material>();

}  // namespace simulata
