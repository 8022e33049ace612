// Surfaces: their colour, transparency, shine and texture.
#include <algorithm>
#include <string_view>

#include "Simulata/Atribute/Tipuri/Ajutoare.hpp"
#include "Simulata/Atribute/Tipuri/DescriptorAtribut.hpp"
#include "Simulata/Elemente/CampuriElement.hpp"

namespace simulata {
namespace atribute {
namespace {

struct Suprafata : FaraDefinitii, FaraUrmari {
    static void Umple(const Atribut& atribut, API_Attribute& inregistrare) {
        const CampuriCitite campuri(atribut.campuri);
        inregistrare.material.surfaceRGB = CanaleDinHex(campuri.Text("culoare"));
        inregistrare.material.transpPc = static_cast<std::int16_t>(std::clamp(campuri.Intreg("transparenta", 0), 0, 100));
        inregistrare.material.shine = static_cast<std::int16_t>(std::clamp(campuri.Intreg("luciu", 0), 0, 10000));
        PuneInCamp(campuri.Text("textura"), inregistrare.material.textureName);
    }

    // Its colour, transparency (0 to 100 %), shine (0 to 10000) and texture; what differs only.
    static GSErrCode Ia(const Model&, Blocuri&, Atribut& suprafata, const API_Attribute& inregistrare,
                        const API_AttributeDefExt*) {
        const API_MaterialType& m = inregistrare.material;
        std::string textura;
        if (!TextDinCamp(m.textureName, textura) || m.transpPc < 0 || m.transpPc > 100 || m.shine < 0 || m.shine > 10000)
            return api::kParametriGresiti;
        API_Attribute acum;
        Umple(suprafata, acum);
        CampuriDeScris campuri(suprafata.campuri);
        bool schimbat = false;
        if (HexDinCanale(acum.material.surfaceRGB) != HexDinCanale(m.surfaceRGB)) {
            campuri.Pune("culoare", Text(HexDinCanale(m.surfaceRGB), campuri.Alocator()));
            schimbat = true;
        }
        if (acum.material.transpPc != m.transpPc) {
            campuri.Pune("transparenta", rapidjson::Value(static_cast<int>(m.transpPc)));
            schimbat = true;
        }
        if (acum.material.shine != m.shine) {
            campuri.Pune("luciu", rapidjson::Value(static_cast<int>(m.shine)));
            schimbat = true;
        }
        if (std::u16string_view(acum.material.textureName) != std::u16string_view(m.textureName)) {
            if (textura.empty()) campuri.Scoate("textura");
            else campuri.Pune("textura", Text(textura, campuri.Alocator()));
            schimbat = true;
        }
        if (schimbat) suprafata.campuri = campuri.Text();
        return NoError;
    }
};

}  // namespace
}  // namespace atribute

constinit const DescriptorAtribut kAtributSuprafata = DescriptorAtributDin<atribute::Suprafata>();

}  // namespace simulata
