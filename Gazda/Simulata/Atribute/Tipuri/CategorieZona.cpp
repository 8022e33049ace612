// Zone categories: their code, colour and stamp, and the stamp's parameters (their definition data, a JSON
// object). The zones of a deleted category, and the Zone tool's default, take the first category left; with none
// left, a category still in use is not deleted.
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Simulata/Atribute/Tipuri/Ajutoare.hpp"
#include "Simulata/Atribute/Tipuri/DescriptorAtribut.hpp"

namespace simulata {
namespace atribute {
namespace {

struct CategorieZona : FaraUrmariLaSchimbare, CuCampuri<CampuriCategorieZona> {
    static void Umple(const Atribut& atribut, API_Attribute& inregistrare) {
        const CampuriCategorieZona& campuri = atribut.tipizate.Ale<CampuriCategorieZona>();
        PuneInCamp(campuri.cod_citit(), inregistrare.zoneCat.catCode);
        PuneInCamp(campuri.stampila_citit(), inregistrare.zoneCat.stampName);
        inregistrare.zoneCat.rgb = CanaleDinHex(campuri.culoare_citit());
    }

    static void DaDefinitiile(const Atribut& atribut, Blocuri& blocuri, API_AttributeDefExt& definitii) {
        const std::string parametri =
            TextJson(atribut.tipizate.Ale<CampuriCategorieZona>().parametri_stampila_citit().valoare);
        definitii.zone_addParItems = blocuri.Aloca(parametri.size());
        std::memcpy(*definitii.zone_addParItems, parametri.data(), parametri.size());
    }

    static bool ElibereazaDefinitiile(Blocuri& blocuri, API_AttributeDefExt& definitii) {
        return definitii.zone_addParItems == nullptr || blocuri.Elibereaza(definitii.zone_addParItems);
    }

    // Its code, colour, stamp and, with data, the stamp's parameters. Only what differs from what the category
    // holds is written, so a record written back as it was read leaves it byte for byte.
    static GSErrCode Ia(const Model&, Blocuri& blocuri, Atribut& categorie, const API_Attribute& inregistrare,
                        const API_AttributeDefExt* definitii) {
        const API_ZoneCatType& z = inregistrare.zoneCat;
        std::string cod, stampila;
        if (!TextDinCamp(z.catCode, cod) || !TextDinCamp(z.stampName, stampila)) return api::kParametriGresiti;
        std::optional<ValoareOarecare> parametri;
        if (definitii != nullptr && definitii->zone_addParItems != nullptr) {
            const std::size_t marime = blocuri.Marimea(definitii->zone_addParItems);
            rapidjson::Document document;
            if (marime == 0 || document.Parse(*definitii->zone_addParItems, marime).HasParseError() ||
                !document.IsObject())
                return api::kParametriGresiti;
            tipuri::DinOricare(document, parametri.emplace().valoare);
        }
        API_Attribute acum;
        Umple(categorie, acum);
        CampuriCategorieZona& campuri = categorie.tipizate.Ale<CampuriCategorieZona>();
        if (std::u16string_view(acum.zoneCat.catCode) != std::u16string_view(z.catCode)) campuri.cod = cod;
        if (HexDinCanale(acum.zoneCat.rgb) != HexDinCanale(z.rgb)) campuri.culoare = HexDinCanale(z.rgb);
        if (std::u16string_view(acum.zoneCat.stampName) != std::u16string_view(z.stampName)) campuri.stampila = stampila;
        if (parametri && *parametri != campuri.parametri_stampila_citit()) campuri.parametri_stampila = std::move(parametri);
        return NoError;
    }

    static GSErrCode PoateFiSters(const Model&, const Atribut&) { return NoError; }

    static GSErrCode UrmariStergere(const Model& model, const std::set<API_AttributeIndex>& sterse,
                                    Urmari& urmari) {
        const int ramasa = PrimulRamas(model, TipAtribut::CategorieZona, sterse);
        auto pe_sterse = [&](const Element& e) { return e.tip == TipElement::Zona && sterse.count(e.categorie) != 0; };
        if (ramasa == 0 && ElementeleIau(model, pe_sterse)) return api::kRefuzat;
        urmari.implicite = true;
        urmari.aplica = [&sterse, ramasa](Model& schimbat) {
            std::vector<GS::Guid> mutate;
            for (const Element& e : schimbat.elemente)
                if (e.tip == TipElement::Zona && sterse.count(e.categorie) != 0) mutate.push_back(e.guid);
            for (const GS::Guid& guid : mutate) schimbat.elemente.Gaseste(guid)->categorie = ramasa;
            for (Element& implicit : schimbat.implicite)
                if (implicit.tip == TipElement::Zona && sterse.count(implicit.categorie) != 0)
                    implicit.categorie = ramasa;
        };
        return NoError;
    }
};

}  // namespace
}  // namespace atribute

constinit const DescriptorAtribut kAtributCategorieZona = DescriptorAtributDin<atribute::CategorieZona>();

}  // namespace simulata
