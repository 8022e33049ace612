// Building materials: their connection priority, cut fill and its pens, cut surface, physical numbers and texts.
// What a deleted one was in (elements and tools' defaults, their segments and material layers, composites' skins,
// profiles) takes the first building material left; with none left, one still held is not deleted.
#include <cmath>
#include <optional>
#include <string>
#include <utility>

#include "Simulata/Atribute/Tipuri/Ajutoare.hpp"
#include "Simulata/Atribute/Tipuri/DescriptorAtribut.hpp"

namespace simulata {
namespace atribute {
namespace {

// A building material's numbers, as the file gives them, in the record's order.
constexpr std::pair<std::optional<ValoareCamp> CampuriMaterial::*, double API_BuildingMaterialType::*> kNumereMaterial[] = {
    {&CampuriMaterial::conductivitate, &API_BuildingMaterialType::thermalConductivity},
    {&CampuriMaterial::densitate, &API_BuildingMaterialType::density},
    {&CampuriMaterial::caldura_specifica, &API_BuildingMaterialType::heatCapacity},
    {&CampuriMaterial::energie_inglobata, &API_BuildingMaterialType::embodiedEnergy},
    {&CampuriMaterial::carbon_inglobat, &API_BuildingMaterialType::embodiedCarbon},
};
// Its texts the same way.
constexpr std::pair<std::optional<std::string> CampuriMaterial::*, GS::UniString* API_BuildingMaterialType::*>
    kTexteMaterial[] = {
        {&CampuriMaterial::id, &API_BuildingMaterialType::id},
        {&CampuriMaterial::producator, &API_BuildingMaterialType::manufacturer},
        {&CampuriMaterial::descriere, &API_BuildingMaterialType::description},
};

// Each building-material index an element holds, given to `f` (by reference when the element may change): its
// own, its column's or beam's segments', a fill's that shows one, and its material layers'. A list the element does not hold is not made.
template <typename E, typename F>
void MaterialeleElementului(E& e, F&& f) {
    f(e.material);
    auto segmentele = [&]<typename C>() {
        if (!std::as_const(e).tipizate.template Ale<C>().segmente) return;
        for (auto& segment : *e.tipizate.template Ale<C>().segmente)
            if (segment.material) f(*segment.material);
    };
    if (e.tip == TipElement::Stalp) segmentele.template operator()<CampuriStalp>();
    if (e.tip == TipElement::Grinda) segmentele.template operator()<CampuriGrinda>();
    if (e.tip == TipElement::Hasura && std::as_const(e).tipizate.template Ale<CampuriHasura>().material)
        f(*e.tipizate.template Ale<CampuriHasura>().material);
    if (std::as_const(e).tipizate.Comune().straturi_cantitati)
        for (auto& strat : *e.tipizate.Comune().straturi_cantitati)
            if (strat.material) f(*strat.material);
}

// The same for an attribute: a composite's skins', a profile's.
template <typename A, typename F>
void MaterialeleAtributului(A& a, F&& f) {
    if (a.tip == TipAtribut::Compozit && std::as_const(a).tipizate.template Ale<CampuriCompozit>().straturi)
        for (auto& strat : *a.tipizate.template Ale<CampuriCompozit>().straturi)
            if (strat.material) f(*strat.material);
    if (a.tip == TipAtribut::Profil && std::as_const(a).tipizate.template Ale<CampuriProfil>().material)
        f(*a.tipizate.template Ale<CampuriProfil>().material);
}

struct Material : FaraDefinitii, FaraUrmariLaSchimbare, CuCampuri<CampuriMaterial> {
    static void Umple(const Atribut& atribut, API_Attribute& inregistrare) {
        const CampuriMaterial& campuri = atribut.tipizate.Ale<CampuriMaterial>();
        API_BuildingMaterialType& m = inregistrare.buildingMaterial;
        m.connPriority = campuri.prioritate_citit();
        m.cutFill = campuri.hasura_citit();
        m.cutFillPen = static_cast<std::int16_t>(campuri.creion_hasura_citit());
        m.cutFillBackgroundPen = static_cast<std::int16_t>(campuri.creion_fundal_citit());
        m.cutMaterial = campuri.suprafata_citit();
        for (const auto& [camp_fisier, camp] : kNumereMaterial) m.*camp = NumarDin((campuri.*camp_fisier).value_or(ValoareCamp{}));
        for (const auto& [camp_fisier, camp] : kTexteMaterial)
            if (m.*camp != nullptr) *(m.*camp) = GS::UniString::DinUtf8((campuri.*camp_fisier).value_or(std::string()));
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
        for (const auto& [camp_fisier, camp] : kNumereMaterial)
            if (!std::isfinite(m.*camp) || m.*camp < 0.0) return api::kParametriGresiti;
        API_Attribute acum;
        Umple(material, acum);
        const API_BuildingMaterialType& a = acum.buildingMaterial;
        // A fill or surface deleted since is kept as it is; one newly given must exist.
        if ((m.cutFill != a.cutFill && CautaAtributul(model, TipAtribut::Hasura, m.cutFill) == nullptr) ||
            (m.cutMaterial != a.cutMaterial && CautaAtributul(model, TipAtribut::Suprafata, m.cutMaterial) == nullptr))
            return api::kIdGresit;
        CampuriMaterial& campuri = material.tipizate.Ale<CampuriMaterial>();
        auto intreg = [](std::optional<int>& camp, int vechi, int nou) {
            if (vechi != nou) camp = nou;
        };
        intreg(campuri.prioritate, a.connPriority, m.connPriority);
        intreg(campuri.hasura, a.cutFill, m.cutFill);
        intreg(campuri.creion_hasura, a.cutFillPen, m.cutFillPen);
        intreg(campuri.creion_fundal, a.cutFillBackgroundPen, m.cutFillBackgroundPen);
        intreg(campuri.suprafata, a.cutMaterial, m.cutMaterial);
        for (const auto& [camp_fisier, camp] : kNumereMaterial)
            if (a.*camp != m.*camp) campuri.*camp_fisier = ValoareCamp{m.*camp};
        for (const auto& [camp_fisier, camp] : kTexteMaterial) {
            const GS::UniString* text = m.*camp;
            std::optional<std::string>& scris = campuri.*camp_fisier;
            if (text == nullptr || scris.value_or(std::string()) == text->InUtf8()) continue;
            if (text->IsEmpty()) scris.reset();
            else scris = text->InUtf8();
        }
        return NoError;
    }

    static GSErrCode PoateFiSters(const Model&, const Atribut&) { return NoError; }

    static GSErrCode UrmariStergere(const Model& model, const std::set<API_AttributeIndex>& sterse, Urmari& urmari) {
        const int ramas = PrimulRamas(model, TipAtribut::Material, sterse);
        auto pe_sters = [&sterse](int index) { return index != 0 && sterse.count(index) != 0; };
        auto in_element = [pe_sters](const Element& e) {
            bool are = false;
            MaterialeleElementului(e, [&](int index) { are = are || pe_sters(index); });
            return are;
        };
        if (ramas == 0) {
            bool tinut = ElementeleIau(model, in_element);
            for (const Atribut& a : model.atribute)
                MaterialeleAtributului(a, [&](int index) { tinut = tinut || pe_sters(index); });
            if (tinut) return api::kRefuzat;
        }
        urmari.implicite = true;
        urmari.aplica = [pe_sters, in_element, ramas](Model& schimbat) {
            auto inlocuieste = [&](auto& index) {
                if (pe_sters(index)) index = ramas;
            };
            MutaElementele(schimbat, in_element, [&](Element& e) { MaterialeleElementului(e, inlocuieste); });
            for (Atribut& a : schimbat.atribute) MaterialeleAtributului(a, inlocuieste);
        };
        return NoError;
    }
};

}  // namespace
}  // namespace atribute

constinit const DescriptorAtribut kAtributMaterial = DescriptorAtributDin<atribute::Material>();

}  // namespace simulata
