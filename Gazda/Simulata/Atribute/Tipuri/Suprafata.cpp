// Surfaces: their colour, transparency, shine and texture. The building materials cut with a deleted one take the
// first surface left; with none left, one still used is not deleted.
#include <algorithm>
#include <string_view>

#include "Simulata/Atribute/Tipuri/Ajutoare.hpp"
#include "Simulata/Atribute/Tipuri/DescriptorAtribut.hpp"

namespace simulata {
namespace atribute {
namespace {

// Ia measures a new record against what Umple gives for the stored surface, so a field left alone
// by the caller is not rewritten.
struct Suprafata : FaraDefinitii, FaraUrmariLaSchimbare, CuCampuri<CampuriSuprafata> {
    static void Umple(const Atribut& atribut, API_Attribute& inregistrare) {
        const CampuriSuprafata& campuri = atribut.tipizate.Ale<CampuriSuprafata>();
        inregistrare.material.surfaceRGB = CanaleDinHex(campuri.culoare_citit());
        // Clamped before the narrowing cast, so an out-of-range number in the file cannot wrap:
        // 140 is read as 100. If 100 then comes back, Ia sees no difference and the file keeps its
        // 140.
        inregistrare.material.transpPc = static_cast<std::int16_t>(std::clamp(campuri.transparenta_citit(), 0, 100));
        inregistrare.material.shine = static_cast<std::int16_t>(std::clamp(campuri.luciu_citit(), 0, 10000));
        PuneInCamp(campuri.textura_citit(), inregistrare.material.textureName);
    }

    // Its colour, transparency (0 to 100 %), shine (0 to 10000) and texture; what differs only.
    static GSErrCode Ia(const Model&, Blocuri&, Atribut& suprafata, const API_Attribute& inregistrare,
                        const API_AttributeDefExt*) {
        const API_MaterialType& m = inregistrare.material;
        std::string textura;
        // All refusals come before the first write, so a refused record leaves the surface
        // unchanged.
        if (!TextDinCamp(m.textureName, textura) || m.transpPc < 0 || m.transpPc > 100 || m.shine < 0 || m.shine > 10000)
            return api::kParametriGresiti;
        API_Attribute acum;
        Umple(suprafata, acum);
        CampuriSuprafata& campuri = suprafata.tipizate.Ale<CampuriSuprafata>();
        // Colours are compared as the hex text the file would hold, so a channel difference too
        // small to change that text is not a change.
        if (HexDinCanale(acum.material.surfaceRGB) != HexDinCanale(m.surfaceRGB)) campuri.culoare = HexDinCanale(m.surfaceRGB);
        if (acum.material.transpPc != m.transpPc) campuri.transparenta = m.transpPc;
        if (acum.material.shine != m.shine) campuri.luciu = m.shine;
        // An empty name takes the texture out of the file instead of storing an empty text.
        if (std::u16string_view(acum.material.textureName) != std::u16string_view(m.textureName)) {
            if (textura.empty()) campuri.textura.reset();
            else campuri.textura = textura;
        }
        return NoError;
    }

    static GSErrCode PoateFiSters(const Model&, const Atribut&) { return NoError; }

    static GSErrCode UrmariStergere(const Model& model, const std::set<API_AttributeIndex>& sterse, Urmari& urmari) {
        const int ramas = PrimulRamas(model, TipAtribut::Suprafata, sterse);
        // Picks the building materials whose cut surface is among the deleted. It serves both the
        // refusal and the replacement, so the two agree on what counts as used.
        auto pe_sters = [&sterse](const Atribut& a) {
            return a.tip == TipAtribut::Material && sterse.count(a.tipizate.Ale<CampuriMaterial>().suprafata_citit()) != 0;
        };
        // 0 from PrimulRamas means no surface is left to take over; the deletion then passes only
        // if no building material needs one.
        if (ramas == 0 && std::any_of(model.atribute.begin(), model.atribute.end(), pe_sters)) return api::kRefuzat;
        // The replacement index is copied, but `pe_sters` still refers to the caller's set, which
        // must outlive this function object.
        urmari.aplica = [pe_sters, ramas](Model& schimbat) {
            for (Atribut& a : schimbat.atribute)
                if (pe_sters(a)) a.tipizate.Ale<CampuriMaterial>().suprafata = ramas;
        };
        return NoError;
    }
};

}  // namespace
}  // namespace atribute

constinit const DescriptorAtribut kAtributSuprafata = DescriptorAtributDin<atribute::Suprafata>();

}  // namespace simulata
