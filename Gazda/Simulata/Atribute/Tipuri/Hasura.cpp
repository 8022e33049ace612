// Fills: their kind and percentage flag, and their pattern, handed out as their whole `campuri`. The first fill is
// never deleted: the fills, slab covers and building materials' cuts of a deleted one take it.
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "Simulata/Atribute/DefinitiiAtribute.hpp"
#include "Simulata/Atribute/Tipuri/Ajutoare.hpp"
#include "Simulata/Atribute/Tipuri/CampuriJson.hpp"
#include "Simulata/Atribute/Tipuri/DescriptorAtribut.hpp"

namespace simulata {
namespace atribute {
namespace {

// The fill kinds by the words of the project file, in the host's numbers.
constexpr std::pair<const char*, std::int32_t> kFeluriHasura[] = {
    {"vectoriala", 0}, {"simbol", 1}, {"plina", 2}, {"goala", 3},
    {"gradient_liniar", 4}, {"gradient_radial", 5}, {"imagine", 6},
};

struct Hasura : FaraUrmariLaSchimbare, CuCampuri<CampuriTipHasura> {
    static void Umple(const Atribut& atribut, API_Attribute& inregistrare) {
        inregistrare.filltype.subType = FelulHasurii(atribut);
        inregistrare.filltype.percentFill = atribut.tipizate.Ale<CampuriTipHasura>().procent_citit();
    }

    static void DaDefinitiile(const Atribut& atribut, Blocuri& blocuri, API_AttributeDefExt& definitii) {
        const std::string model = TextulCampurilor(atribut);
        definitii.fill_pattern = blocuri.Aloca(model.size());
        std::memcpy(*definitii.fill_pattern, model.data(), model.size());
    }

    static bool ElibereazaDefinitiile(Blocuri& blocuri, API_AttributeDefExt& definitii) {
        return definitii.fill_pattern == nullptr || blocuri.Elibereaza(definitii.fill_pattern);
    }

    // Its pattern as a whole (all of its fields, as they were handed out), then its kind and percentage flag,
    // written when they differ from what it holds.
    static GSErrCode Ia(const Model&, Blocuri& blocuri, Atribut& hasura, const API_Attribute& inregistrare,
                        const API_AttributeDefExt* definitii) {
        if (definitii != nullptr && definitii->fill_pattern != nullptr) {
            const std::size_t marime = blocuri.Marimea(definitii->fill_pattern);
            rapidjson::Document model;
            if (marime == 0 || model.Parse(*definitii->fill_pattern, marime).HasParseError() || !model.IsObject())
                return api::kParametriGresiti;
            hasura.tipizate = {};
            hasura.campuri.clear();
            CampuriDinJson(model, hasura);
        }
        CampuriTipHasura& campuri = hasura.tipizate.Ale<CampuriTipHasura>();
        if (FelulHasurii(hasura) != inregistrare.filltype.subType ||
            campuri.procent_citit() != inregistrare.filltype.percentFill) {
            campuri.fel = CuvantulFelului(kFeluriHasura, inregistrare.filltype.subType);
            if (inregistrare.filltype.percentFill) campuri.procent = true;
            else campuri.procent.reset();
        }
        return NoError;
    }

    static GSErrCode PoateFiSters(const Model&, const Atribut& atribut) {
        return atribut.index == 1 ? api::kRefuzat : NoError;
    }

    static GSErrCode UrmariStergere(const Model&, const std::set<API_AttributeIndex>& sterse,
                                    Urmari& urmari) {
        urmari.aplica = [&sterse](Model& model) {
            std::vector<GS::Guid> mutate;
            for (const Element& e : model.elemente)
                if (sterse.count(e.tipizate.Ale<CampuriHasura>().hasura.value_or(0)) != 0 ||
                    sterse.count(e.tipizate.Ale<CampuriPlaca>().hasura_acoperire.value_or(0)) != 0)
                    mutate.push_back(e.guid);
            for (const GS::Guid& guid : mutate) {
                Element& e = *model.elemente.Gaseste(guid);
                if (e.tip == TipElement::Hasura) e.tipizate.Ale<CampuriHasura>().hasura = 1;
                if (e.tip == TipElement::Placa && sterse.count(e.tipizate.Ale<CampuriPlaca>().hasura_acoperire.value_or(0)) != 0)
                    e.tipizate.Ale<CampuriPlaca>().hasura_acoperire = 1;
            }
            for (Atribut& material : model.atribute)
                if (material.tip == TipAtribut::Material &&
                    sterse.count(std::as_const(material).tipizate.Ale<CampuriMaterial>().hasura_citit()) != 0)
                    material.tipizate.Ale<CampuriMaterial>().hasura = 1;
        };
        return NoError;
    }
};

}  // namespace
}  // namespace atribute

std::int32_t FelulHasurii(const Atribut& hasura) {
    return atribute::FelDinCuvant(atribute::kFeluriHasura,
                                  hasura.tipizate.Ale<atribute::CampuriTipHasura>().fel_citit(), 0);
}

constinit const DescriptorAtribut kAtributHasura = DescriptorAtributDin<atribute::Hasura>();

}  // namespace simulata
