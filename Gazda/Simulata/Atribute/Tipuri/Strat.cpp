// Layers: their intersection group. The host's own layer is never deleted; a layer goes with its elements (and the
// openings and labels that belong to them), and the tools' defaults on it move to the host's own layer.
#include <optional>
#include <unordered_set>

#include "Simulata/Atribute/Tipuri/DescriptorAtribut.hpp"

namespace simulata {
namespace atribute {
namespace {

struct Strat : FaraDefinitii, FaraUrmariLaSchimbare, CuCampuri<CampuriStrat> {
    static void Umple(const Atribut& atribut, API_Attribute& inregistrare) {
        inregistrare.layer.conClassId = atribut.tipizate.Ale<CampuriStrat>().grup_intersectie_citit();
    }

    // The project file holds intersection groups from 0 up: a layer it could not load back is not made.
    static GSErrCode Ia(const Model&, Blocuri&, Atribut& atribut, const API_Attribute& inregistrare,
                        const API_AttributeDefExt*) {
        if (inregistrare.layer.conClassId < 0) return api::kParametriGresiti;
        // Written whenever the file did not hold it, even at its default.
        std::optional<int>& grup = atribut.tipizate.Ale<CampuriStrat>().grup_intersectie;
        if (grup != inregistrare.layer.conClassId) grup = inregistrare.layer.conClassId;
        return NoError;
    }

    static GSErrCode PoateFiSters(const Model&, const Atribut& atribut) {
        return atribut.index == api::kStratulGazdei ? api::kRefuzat : NoError;
    }

    static GSErrCode UrmariStergere(const Model&, const std::set<API_AttributeIndex>& sterse,
                                    Urmari& urmari) {
        urmari.implicite = true;
        urmari.aplica = [&sterse](Model& model) {
            std::unordered_set<GS::Guid, GS::GuidHash> plecate;
            for (const Element& e : model.elemente)
                if (sterse.count(e.strat) != 0) plecate.insert(e.guid);
            // What belongs to a deleted element goes with it, to any depth (a door's label).
            for (std::size_t inainte = 0; inainte != plecate.size();) {
                inainte = plecate.size();
                for (const Element& e : model.elemente)
                    if (!e.proprietar.IsNull() && plecate.count(e.proprietar) != 0) plecate.insert(e.guid);
            }
            model.elemente.StergeDaca([&](const Element& e) { return plecate.count(e.guid) != 0; });
            for (Element& implicit : model.implicite)
                if (sterse.count(implicit.strat) != 0) implicit.strat = api::kStratulGazdei;
        };
        return NoError;
    }
};

}  // namespace
}  // namespace atribute

constinit const DescriptorAtribut kAtributStrat = DescriptorAtributDin<atribute::Strat>();

}  // namespace simulata
