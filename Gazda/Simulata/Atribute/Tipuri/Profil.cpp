// Profiles: which tools they serve, as the words of "utilizare".
#include <array>

#include "Simulata/Atribute/Tipuri/Ajutoare.hpp"
#include "Simulata/Atribute/Tipuri/DescriptorAtribut.hpp"
#include "Simulata/Elemente/CampuriElement.hpp"

namespace simulata {
namespace atribute {
namespace {

// The words of a profile's usages in "utilizare", in the record's order.
constexpr const char* kFolosiriProfil[] = {"pereti", "grinzi", "stalpi", "mani_curente", "alte_obiecte"};

std::array<bool API_ProfileAttrType::*, 5> FanioaneleProfilului() {
    return {&API_ProfileAttrType::wallType, &API_ProfileAttrType::beamType, &API_ProfileAttrType::coluType,
            &API_ProfileAttrType::handrailType, &API_ProfileAttrType::otherGDLObjectType};
}

struct Profil : FaraDefinitii, FaraUrmari {
    static void Umple(const Atribut& atribut, API_Attribute& inregistrare) {
        const CampuriCitite campuri(atribut.campuri);
        const rapidjson::Value* lista = campuri.Membru("utilizare");
        const auto fanioane = FanioaneleProfilului();
        for (std::size_t i = 0; i < fanioane.size(); ++i) {
            bool are = false;
            if (lista != nullptr && lista->IsArray())
                for (const rapidjson::Value& cuvant : lista->GetArray())
                    are = are || TextDin(&cuvant) == kFolosiriProfil[i];
            inregistrare.profile.*fanioane[i] = are;
        }
    }

    // Its usages, when they differ.
    static GSErrCode Ia(const Model&, Blocuri&, Atribut& profil, const API_Attribute& inregistrare,
                        const API_AttributeDefExt*) {
        API_Attribute acum;
        Umple(profil, acum);
        bool schimbat = false;
        for (const auto fanion : FanioaneleProfilului())
            if (acum.profile.*fanion != inregistrare.profile.*fanion) schimbat = true;
        if (!schimbat) return NoError;
        CampuriDeScris campuri(profil.campuri);
        rapidjson::Value lista(rapidjson::kArrayType);
        const auto fanioane = FanioaneleProfilului();
        for (std::size_t i = 0; i < fanioane.size(); ++i)
            if (inregistrare.profile.*fanioane[i]) lista.PushBack(rapidjson::StringRef(kFolosiriProfil[i]), campuri.Alocator());
        campuri.Pune("utilizare", std::move(lista));
        profil.campuri = campuri.Text();
        return NoError;
    }
};

}  // namespace
}  // namespace atribute

constinit const DescriptorAtribut kAtributProfil = DescriptorAtributDin<atribute::Profil>();

}  // namespace simulata
