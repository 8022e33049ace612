/*
 * Lists, for each element of six types, the building materials it holds with their volume and
 * projected area, plus the layer thickness where one can be matched. `CitirePeRanduri` picks the
 * candidates and hands each element to the callback together with its material quantities. Those
 * quantities carry no thickness here, so for composites the skins are read separately and paired
 * with them by `GrosimileStraturilor`. The callback must raise `citire.scrise` itself, and
 * `trunchiat` is read after all types have been walked.
 */
#include <array>
#include <string_view>

#include "json/Parametri.hpp"
#include "citire/NumeleAtributului.hpp"
#include "citire/CitirePeRanduri.hpp"
#include "citire/ComenziElemente.hpp"
#include "citire/Compozite.hpp"

namespace citire {

namespace {

// Ties the word used in `tipuri` and in the reply's `tip` to the host's element type.
struct RandMateriale {
    std::string_view cheie;
    API_ElemTypeID tip;
};

// The order of the rows is the order of the types in the reply, whatever order `tipuri` has.
constexpr std::array<RandMateriale, 6> TipuriCuMateriale{{
    {"pereti", API_WallID},
    {"plansee", API_SlabID},
    {"acoperisuri", API_RoofID},
    {"invelitori", API_ShellID},
    {"stalpi", API_ColumnID},
    {"grinzi", API_BeamID},
}};

// The structure of walls, slabs, roofs and shells from their record; columns and beams count as basic here.
void Structura(const API_Element& e, API_ModelElemStructureType& structura, std::int32_t& compozit) {
    switch (e.header.typeID) {
        case API_WallID: structura = e.wall.modelElemStructureType, compozit = e.wall.composite; break;
        case API_SlabID: structura = e.slab.modelElemStructureType, compozit = e.slab.composite; break;
        case API_RoofID:
        // Roofs and shells are both read through `shellBase`, so one branch serves them.
        case API_ShellID: structura = e.shellBase.modelElemStructureType, compozit = e.shellBase.composite; break;
        default: structura = API_BasicStructure, compozit = 0; break;
    }
}

// Each entry takes the skin at its own position when the counts agree and the material matches; otherwise the
// first skin of its material not yet taken.
std::vector<std::optional<double>> GrosimileStraturilor(const std::vector<StratCompozit>& piele,
                                                        std::int32_t numar, const API_CompositeQuantity* straturi) {
    // An entry left without a value means that no skin was matched.
    std::vector<std::optional<double>> grosimi(static_cast<std::size_t>(numar));
    std::vector<bool> luate(piele.size(), false);
    for (std::size_t i = 0; i < grosimi.size(); ++i) {
        const std::int32_t material = straturi[i].buildingMaterial;
        std::size_t ales = piele.size();
        // The position counts only when both lists have the same length; this test also keeps
        // `piele[i]` within bounds.
        if (piele.size() == grosimi.size() && piele[i].material == material) {
            ales = i;
        } else {
            // With skins A 0.10, B 0.05, A 0.02 and the entries A, A, the lengths differ: the
            // first A takes 0.10 and, that skin being taken, the second takes 0.02.
            for (std::size_t j = 0; j < piele.size(); ++j)
                if (!luate[j] && piele[j].material == material) {
                    ales = j;
                    break;
                }
        }
        if (ales == piele.size()) continue;
        luate[ales] = true;
        grosimi[i] = piele[ales].grosime;
    }
    return grosimi;
}

}  // namespace

std::string ComandaMateriale(const std::string& text) {
    const comenzi::Parametri parametri(text, comenzi::Citire::Ingaduitoare);
    CitirePeRanduri citire(parametri, 10000, 20000);
    const auto tipuri = parametri.Lista("tipuri");
    // An empty `tipuri` list counts as no list, so all six types are read.
    const bool cu_tipuri = tipuri && tipuri->Marime() > 0;
    // Dereferences `tipuri`, so it may be called only when `cu_tipuri` holds; the loop below tests
    // that first.
    auto cerut = [&](std::string_view cheie) {
        for (std::size_t i = 0; i < tipuri->Marime(); ++i)
            if (tipuri->Text(i) == cheie) return true;
        return false;
    };

    comenzi::Raspuns raspuns;
    raspuns.Lista("elemente", [&](comenzi::Raspuns& lista) {
        for (const auto& rand : TipuriCuMateriale) {
            if (cu_tipuri && !cerut(rand.cheie)) continue;
            std::vector<API_Guid> candidati;
            if (!citire.Candidatii(rand.tip, candidati)) continue;
            citire.CitesteRandul(candidati, true, [&](const API_Element& e, const API_ElementQuantity&, std::int32_t numar,
                                                const API_CompositeQuantity* straturi) {
                API_ModelElemStructureType structura = API_BasicStructure;
                std::int32_t compozit = 0;
                Structura(e, structura, compozit);
                lista.Obiect([&](comenzi::Raspuns& o) {
                    o.Text("guid", e.header.guid.InText()).Text("tip", rand.cheie).Intreg("etaj", e.header.floorInd);
                    // Stays empty for basic and profile structures, so their materials are written
                    // without `grosime_m`.
                    std::vector<StratCompozit> piele;
                    if (structura == API_CompositeStructure) {
                        o.Text("compozit", NumeleAtributului(kAtributCompozit, compozit));
                        piele = CitesteStraturileCompozitului(compozit);
                    } else if (structura == API_ProfileStructure) {
                        o.Text("structura", "profil");
                    }
                    const auto grosimi = GrosimileStraturilor(piele, numar, straturi);
                    o.Lista("straturi", [&](comenzi::Raspuns& l) {
                        for (std::int32_t i = 0; i < numar; ++i) {
                            l.Obiect([&](comenzi::Raspuns& s) {
                                s.Text("material", NumeleAtributului(kAtributMaterial, straturi[i].buildingMaterial))
                                    .Rotunjit("volum_m3", straturi[i].volume, 3)
                                    .Rotunjit("arie_proiectata_m2", straturi[i].projectedArea, 3);
                                // The member is left out, not written as 0, when the thickness is
                                // unknown.
                                if (grosimi[static_cast<std::size_t>(i)])
                                    s.Rotunjit("grosime_m", *grosimi[static_cast<std::size_t>(i)], 3);
                            });
                        }
                    });
                });
                // Counts elements, not material rows: a wall with four layers adds 1.
                ++citire.scrise;
            });
        }
    });
    raspuns.Bool("trunchiat", citire.trunchiat);
    return raspuns.Gata();
}

}  // namespace citire
