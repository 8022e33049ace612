/*
 * Reports the measured surfaces, lengths and volumes of eight element types, then counts the
 * placed objects per story and library part. One `CitirePeRanduri` serves all the types, so its
 * counter and its `trunchiat` flag run across them and not per type. It passes each element with
 * its quantities to a callback, which writes the common members and leaves the rest to
 * `MembriiMasurati`. The objects use the same candidate and story selection but are read directly,
 * outside `CitesteRandul`, and are gathered in a map before being written.
 */
#include <algorithm>
#include <array>
#include <map>
#include <string_view>
#include <utility>

#include "json/Parametri.hpp"
#include "citire/NumeleAtributului.hpp"
#include "citire/CitirePeRanduri.hpp"
#include "citire/ComenziElemente.hpp"
#include "citire/ElementCitit.hpp"
#include "model/ListeazaElementele.hpp"
#include "citire/ParteaDeBiblioteca.hpp"
#include "citire/ScrieElementul.hpp"

namespace citire {

namespace {

struct RandSuprafete {
    std::string_view cheie;
    API_ElemTypeID tip;
};

// The zones come first, so they are read before the other types can use up the shared limits.
constexpr std::array<RandSuprafete, 8> TipuriCuSuprafete{{
    {"zone", API_ZoneID},
    {"pereti", API_WallID},
    {"plansee", API_SlabID},
    {"acoperisuri", API_RoofID},
    {"invelitori", API_ShellID},
    {"stalpi", API_ColumnID},
    {"grinzi", API_BeamID},
    {"balustrade", API_RailingID},
}};

// Slabs, roofs and shells share one quantity type, hence the same five members for all three.
void Placa(comenzi::Raspuns& o, const API_PlateQuantity& q) {
    o.Rotunjit("sus_m2", q.topSurface, 3)
        .Rotunjit("jos_m2", q.bottomSurface, 3)
        .Rotunjit("margini_m2", q.edgeSurface, 3)
        .Rotunjit("perimetru_m", q.perimeter, 3)
        .Rotunjit("volum_m3", q.volume, 3);
}

// Measured values come from `q`; names, thicknesses and structure come from the element record
// `e`. The type in the header decides which member of each may be read.
void MembriiMasurati(comenzi::Raspuns& o, const API_Element& e, const API_ElementQuantity& q) {
    switch (e.header.typeID) {
        case API_ZoneID: {
            o.Text("nume", GS::UniString(e.zone.roomName)).Text("numar", GS::UniString(e.zone.roomNoStr));
            // A zone with no category name gets no `categorie` member, not an empty one.
            if (const std::string categorie = NumeleCategorieiZonei(e); !categorie.empty()) o.Text("categorie", categorie);
            const API_ZoneQuantity& z = q.zone;
            o.Rotunjit("arie_m2", z.area, 3)
                .Rotunjit("arie_neta_m2", z.netArea, 3)
                .Rotunjit("perimetru_m", z.perimeter, 3)
                .Rotunjit("inaltime_m", z.height, 3)
                .Rotunjit("pereti_m2", z.wallsSurf, 3)
                .Rotunjit("usi_m2", z.doorsSurf, 3)
                .Rotunjit("ferestre_m2", z.windowsSurf, 3)
                .Rotunjit("usi_latime_m", z.doorsWidth, 3)
                .Rotunjit("ferestre_latime_m", z.windowsWidth, 3)
                .Rotunjit("volum_m3", z.volume, 3);
            break;
        }
        case API_WallID:
            o.Rotunjit("lungime_m", q.wall.length, 3)
                .Rotunjit("grosime_m", e.wall.thickness, 3)
                .Rotunjit("fata1_m2", q.wall.surface1, 3)
                .Rotunjit("fata2_m2", q.wall.surface2, 3)
                .Rotunjit("usi_m2", q.wall.doorsSurf, 3)
                .Rotunjit("ferestre_m2", q.wall.windowsSurf, 3)
                .Rotunjit("volum_m3", q.wall.volume, 3);
            ScrieStructura(o, e.wall.modelElemStructureType, e.wall.buildingMaterial, e.wall.composite);
            break;
        case API_SlabID:
            Placa(o, q.slab);
            o.Rotunjit("grosime_m", e.slab.thickness, 3);
            ScrieStructura(o, e.slab.modelElemStructureType, e.slab.buildingMaterial, e.slab.composite);
            break;
        case API_RoofID:
        case API_ShellID:
            // The quantities of a roof and a shell sit in separate members, although their
            // structure is read from the same `shellBase`.
            Placa(o, e.header.typeID == API_RoofID ? q.roof : q.shell);
            ScrieStructura(o, e.shellBase.modelElemStructureType, e.shellBase.buildingMaterial, e.shellBase.composite);
            break;
        case API_ColumnID:
            // The section has four decimals because its values are small: a 0.25 x 0.25 column has
            // 0.0625, which three decimals could not hold.
            o.Rotunjit("lateral_m2", q.column.coreSurface, 3)
                .Rotunjit("inaltime_m", q.column.height, 3)
                .Rotunjit("sectiune_m2", q.column.crossSection, 4)
                .Rotunjit("volum_m3", q.column.volume, 3);
            // The flag tells a column (true) from a beam (false, below); unlike walls and slabs,
            // these two hand over the whole element.
            ScrieStructuraSegmentului(o, e, true);
            break;
        case API_BeamID:
            // The two side faces are added into one value. The length is the longer of the two
            // edges, so 4.2 and 4.5 give 4.5.
            o.Rotunjit("jos_m2", q.beam.bottomSurface, 3)
                .Rotunjit("laterale_m2", q.beam.side1Surface + q.beam.side2Surface, 3)
                .Rotunjit("sus_m2", q.beam.topSurface, 3)
                .Rotunjit("lungime_m", std::max(q.beam.rightLength, q.beam.leftLength), 3)
                .Rotunjit("volum_m3", q.beam.volume, 3);
            ScrieStructuraSegmentului(o, e, false);
            break;
        case API_RailingID: o.Rotunjit("lungime_m", q.railing.length, 3); break;
        default: break;
    }
}

}  // namespace

std::string ComandaSuprafete(const std::string& text) {
    const comenzi::Parametri parametri(text, comenzi::Citire::Ingaduitoare);
    CitirePeRanduri citire(parametri, 20000, 40000);
    comenzi::Raspuns raspuns;
    raspuns.Lista("elemente", [&](comenzi::Raspuns& lista) {
        for (const auto& rand : TipuriCuSuprafete) {
            std::vector<API_Guid> candidati;
            // A type refused here is passed over, and the loop goes on with the next.
            if (!citire.Candidatii(rand.tip, candidati)) continue;
            // Passes false where the materials command passes true, and leaves the composite
            // quantities unnamed because it does not use them.
            citire.CitesteRandul(candidati, false,
                            [&](const API_Element& e, const API_ElementQuantity& q, std::int32_t,
                                const API_CompositeQuantity*) {
                                lista.Obiect([&](comenzi::Raspuns& o) {
                                    o.Text("guid", e.header.guid.InText())
                                        .Text("tip", rand.cheie)
                                        .Intreg("etaj", e.header.floorInd);
                                    MembriiMasurati(o, e, q);
                                });
                                // The callback itself has to count what it wrote.
                                ++citire.scrise;
                            });
        }
    });

    // Placed objects per story and library part, without limit; attached ones are not counted.
    std::map<std::pair<short, std::string>, std::int32_t> bucati;
    std::vector<API_Guid> obiecte;
    if (citire.Candidatii(API_ObjectID, obiecte)) {
        for (const API_Guid& guid : obiecte) {
            API_Element obiect;
            // The read has to come first: the story and the owner are valid only after it
            // succeeds.
            if (!CitesteElementul(guid, obiect) || !citire.PeEtaj(obiect.header.floorInd) ||
                !obiect.object.owner.IsNull())
                continue;
            const auto nume = NumeleParteiDeBiblioteca(obiect.object.libInd);
            // A part without a name is not counted. A new key starts at 0, so three chairs of one
            // part on story 1 end as one row with `bucati` 3.
            if (nume && !nume->empty()) ++bucati[{obiect.header.floorInd, *nume}];
        }
    }
    raspuns.Lista("obiecte", [&](comenzi::Raspuns& lista) {
        for (const auto& [cheie, numar] : bucati)
            lista.Obiect([&cheie = cheie, numar = numar](comenzi::Raspuns& o) {
                o.Intreg("etaj", cheie.first).Text("obiect", cheie.second).Intreg("bucati", numar);
            });
    });
    // Read last, once all the calls on `citire` have been made.
    raspuns.Bool("trunchiat", citire.trunchiat);
    return raspuns.Gata();
}

}  // namespace citire
