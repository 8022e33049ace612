// Zone categories: their code, colour and stamp, and the stamp's parameters (their definition data, a JSON
// object). The zones of a deleted category, and the Zone tool's default, take the first category left; with none
// left, a category still in use is not deleted.
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "Simulata/Atribute/Tipuri/Ajutoare.hpp"
#include "Simulata/Atribute/Tipuri/DescriptorAtribut.hpp"
#include "Simulata/Elemente/CampuriElement.hpp"

namespace simulata {
namespace atribute {
namespace {

std::string TextulValorii(const rapidjson::Value* valoare) {
    if (valoare == nullptr) return "{}";
    rapidjson::StringBuffer text;
    rapidjson::Writer<rapidjson::StringBuffer> scriitor(text);
    valoare->Accept(scriitor);
    return std::string(text.GetString(), text.GetSize());
}

struct CategorieZona : FaraCampuri {
    static void Umple(const Atribut& atribut, API_Attribute& inregistrare) {
        const CampuriCitite campuri(atribut.campuri);
        PuneInCamp(campuri.Text("cod"), inregistrare.zoneCat.catCode);
        PuneInCamp(campuri.Text("stampila"), inregistrare.zoneCat.stampName);
        inregistrare.zoneCat.rgb = CanaleDinHex(campuri.Text("culoare"));
    }

    static void DaDefinitiile(const Atribut& atribut, Blocuri& blocuri, API_AttributeDefExt& definitii) {
        const std::string parametri = TextulValorii(CampuriCitite(atribut.campuri).Membru("parametri_stampila"));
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
        rapidjson::Document parametri;
        if (definitii != nullptr && definitii->zone_addParItems != nullptr) {
            const std::size_t marime = blocuri.Marimea(definitii->zone_addParItems);
            if (marime == 0 || parametri.Parse(*definitii->zone_addParItems, marime).HasParseError() || !parametri.IsObject())
                return api::kParametriGresiti;
        }
        API_Attribute acum;
        Umple(categorie, acum);
        CampuriDeScris campuri(categorie.campuri);
        bool schimbat = false;
        if (std::u16string_view(acum.zoneCat.catCode) != std::u16string_view(z.catCode)) {
            campuri.Pune("cod", Text(cod, campuri.Alocator()));
            schimbat = true;
        }
        if (HexDinCanale(acum.zoneCat.rgb) != HexDinCanale(z.rgb)) {
            campuri.Pune("culoare", Text(HexDinCanale(z.rgb), campuri.Alocator()));
            schimbat = true;
        }
        if (std::u16string_view(acum.zoneCat.stampName) != std::u16string_view(z.stampName)) {
            campuri.Pune("stampila", Text(stampila, campuri.Alocator()));
            schimbat = true;
        }
        if (parametri.IsObject() &&
            TextulValorii(CampuriCitite(categorie.campuri).Membru("parametri_stampila")) != TextulValorii(&parametri)) {
            rapidjson::Value copie(parametri, campuri.Alocator());
            campuri.Pune("parametri_stampila", std::move(copie));
            schimbat = true;
        }
        if (schimbat) categorie.campuri = campuri.Text();
        return NoError;
    }

    static GSErrCode PoateFiSters(const Model&, const Atribut&) { return NoError; }

    static GSErrCode UrmariStergere(const Model& model, const std::set<API_AttributeIndex>& sterse,
                                    simulata::UrmariStergere& urmari) {
        int ramasa = 0;
        for (const Atribut& a : model.atribute)
            if (a.tip == TipAtribut::CategorieZona && sterse.count(a.index) == 0) {
                ramasa = a.index;
                break;
            }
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
