// Profiles: which tools they serve, as the words of "utilizare".
#include <algorithm>
#include <array>

#include "Simulata/Atribute/Tipuri/DescriptorAtribut.hpp"

namespace simulata {
namespace atribute {
namespace {

// The words of a profile's usages in "utilizare", in the record's order.
constexpr const char* kFolosiriProfil[] = {"pereti", "grinzi", "stalpi", "mani_curente", "alte_obiecte"};

// The order must follow kFolosiriProfil, as Umple and Ia pair the two by position: the flag at 3,
// handrailType, goes with "mani_curente". A new usage needs an entry in both, at the same place.
std::array<bool API_ProfileAttrType::*, 5> FanioaneleProfilului() {
    return {&API_ProfileAttrType::wallType, &API_ProfileAttrType::beamType, &API_ProfileAttrType::coluType,
            &API_ProfileAttrType::handrailType, &API_ProfileAttrType::otherGDLObjectType};
}

// Umple turns the words into flags and Ia turns flags back into words, both through the same two
// parallel lists.
struct Profil : FaraDefinitii, FaraUrmari, CuCampuri<CampuriProfil> {
    static void Umple(const Atribut& atribut, API_Attribute& inregistrare) {
        const ListaDeTexte utilizare = atribut.tipizate.Ale<CampuriProfil>().utilizare_citit();
        const auto fanioane = FanioaneleProfilului();
        // Each flag is set either way, so a word that is absent clears it; words outside the table
        // have no effect on the record.
        for (std::size_t i = 0; i < fanioane.size(); ++i)
            inregistrare.profile.*fanioane[i] =
                std::find(utilizare.begin(), utilizare.end(), kFolosiriProfil[i]) != utilizare.end();
    }

    // Its usages, when they differ.
    static GSErrCode Ia(const Model&, Blocuri&, Atribut& profil, const API_Attribute& inregistrare,
                        const API_AttributeDefExt*) {
        API_Attribute acum;
        Umple(profil, acum);
        bool schimbat = false;
        for (const auto fanion : FanioaneleProfilului())
            if (acum.profile.*fanion != inregistrare.profile.*fanion) schimbat = true;
        // With equal flags the stored list is left alone, including its order and any words the
        // table lacks. Past this point it is rebuilt in table order: "stalpi", "pereti" with beams
        // switched on becomes "pereti", "grinzi", "stalpi".
        if (!schimbat) return NoError;
        ListaDeTexte utilizare;
        const auto fanioane = FanioaneleProfilului();
        for (std::size_t i = 0; i < fanioane.size(); ++i)
            if (inregistrare.profile.*fanioane[i]) utilizare.push_back(kFolosiriProfil[i]);
        profil.tipizate.Ale<CampuriProfil>().utilizare = std::move(utilizare);  // written even when empty
        return NoError;
    }
};

}  // namespace
}  // namespace atribute

constinit const DescriptorAtribut kAtributProfil = DescriptorAtributDin<atribute::Profil>();

}  // namespace simulata
