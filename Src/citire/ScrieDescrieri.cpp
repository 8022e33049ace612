// What every element has beside its kind: the box, the classifications and the properties; and the structure
// and zone members that several kinds share.
#include <algorithm>
#include <vector>

#include "Api/ApelClasificari.hpp"
#include "Api/ApelElementeDetalii.hpp"
#include "Api/ApelExport.hpp"
#include "Api/ApelMemorie.hpp"
#include "json/Utf8DinUniString.hpp"
#include "citire/NumeleAtributului.hpp"
#include "citire/ElementCitit.hpp"
#include "citire/ScrieElementul.hpp"
#include "citire/ScurteazaTextul.hpp"
#include "citire/Zone.hpp"

namespace citire {

namespace {
// Counts the properties written; those skipped for lack of a value do not use it up.
constexpr std::size_t kMaximProprietati = 40;
constexpr std::size_t kMaximOctetiValoare = 200;
}  // namespace

// Writes one member chosen by the kind of structure: the material's name for a basic one, the
// composite's name for a composite, and just the word "profil" for a profile. `material` is looked
// up only for a basic structure, so its value does not matter otherwise. A composite without an
// index, or an unknown kind, writes nothing.
void ScrieStructura(comenzi::Raspuns& obiect, API_ModelElemStructureType structura, std::int32_t material,
                    std::optional<std::int32_t> compozit) {
    switch (structura) {
        case API_BasicStructure: obiect.Text("material", NumeleAtributului(kAtributMaterial, material)); break;
        case API_CompositeStructure:
            if (compozit) obiect.Text("compozit", NumeleAtributului(kAtributCompozit, *compozit));
            break;
        case API_ProfileStructure: obiect.Text("structura", "profil"); break;
        default: break;
    }
}

// Describes a column or beam by its first segment alone, so one whose segments differ is shown
// with the structure of the first. A composite segment adds nothing, since no composite index is
// passed on.
void ScrieStructuraSegmentului(comenzi::Raspuns& obiect, const API_Element& element, bool stalp) {
    // The flag picks both the memo part to ask for and the handle read from it; the two must stay
    // paired.
    const MemoElement memo(element.header.guid, stalp ? api::kMemoSegmenteStalp : api::kMemoSegmenteGrinda);
    const GSHandle segmente = stalp ? memo->columnSegments : memo->beamSegments;
    if (!memo.Citit() || NumarInBloc(segmente, sizeof(API_SegmentStructure)) == 0) return;
    const API_SegmentStructure& primul = *Inregistrari<API_SegmentStructure>(segmente);
    ScrieStructura(obiect, primul.modelElemStructureType, primul.buildingMaterial, std::nullopt);
}

// The name and number come from the element record and are written in any case. The category is
// left out when its name is empty, and the measured quantities are left out together when the host
// does not give them.
void ScrieZona(comenzi::Raspuns& obiect, const API_Element& zona) {
    obiect.Text("nume", GS::UniString(zona.zone.roomName)).Text("numar", GS::UniString(zona.zone.roomNoStr));
    if (const std::string categorie = NumeleCategorieiZonei(zona); !categorie.empty()) obiect.Text("categorie", categorie);
    CantitatiZona q;
    if (!CitesteCantitatileZonei(zona.header.guid, q)) return;
    obiect.Rotunjit("arie_m2", q.arie, 2)
        .Rotunjit("arie_neta_m2", q.arie_neta, 2)
        .Rotunjit("arie_calculata_m2", q.arie_calculata, 2)
        .Rotunjit("inaltime_m", q.inaltime, 3)
        .Rotunjit("perimetru_m", q.perimetru, 3);
}

void ScrieCutia(comenzi::Raspuns& obiect, API_ElemTypeID tip, const API_Guid& guid) {
    API_Box3D cutie;
    // A box whose xMin lies above its xMax counts as no box, and the member is left out.
    if (api::CutiaElementului(tip, &guid, &cutie) != NoError || cutie.xMin > cutie.xMax) return;
    obiect.Obiect("cutie_m", [&](comenzi::Raspuns& c) {
        c.Lista("x", [&](comenzi::Raspuns& l) { l.Rotunjit(cutie.xMin, 3).Rotunjit(cutie.xMax, 3); });
        c.Lista("y", [&](comenzi::Raspuns& l) { l.Rotunjit(cutie.yMin, 3).Rotunjit(cutie.yMax, 3); });
        c.Lista("z", [&](comenzi::Raspuns& l) { l.Rotunjit(cutie.zMin, 3).Rotunjit(cutie.zMax, 3); });
    });
}

// Reads the element's pairs of system and item, then asks the host about each of the two. An item
// the host refuses is skipped whole, while a refused system only costs the entry its "sistem". The
// list is opened before the items are looked up, so it can come out empty.
void ScrieClasificarile(comenzi::Raspuns& obiect, const API_Guid& guid) {
    api::ManerGazda perechi;
    std::int32_t numar = 0;
    if (api::ClasificarileElementului(&guid, perechi.Adresa(), &numar) != NoError || numar <= 0) return;
    // The loop runs to the count worked out from the handle and the record size, not to the host's
    // number as it stands.
    const std::size_t n = api::NumarCitibil(numar, perechi.Get(), sizeof(API_ClassificationPair));
    if (n == 0) return;
    const auto* lista = Inregistrari<API_ClassificationPair>(perechi.Get());
    obiect.Lista("clasificari", [&](comenzi::Raspuns& clasificari) {
        for (std::size_t i = 0; i < n; ++i) {
            API_ClassificationItem element;
            element.guid = lista[i].item;
            if (api::ElementulClasificarii(&element) != NoError) continue;
            clasificari.Obiect([&](comenzi::Raspuns& c) {
                API_ClassificationSystem sistem;
                sistem.guid = lista[i].system;
                if (api::SistemulClasificarii(&sistem) == NoError) c.Text("sistem", GS::UniString(sistem.name));
                c.Text("cod", GS::UniString(element.id)).Text("nume", GS::UniString(element.name));
            });
        }
    });
}

// Works in three steps: the definitions that apply to the element, the values of all of them in
// one call, then the text of each value that is set. A refusal in the first two steps leaves
// "proprietati" out; a refused text skips only that property.
void ScrieProprietatile(comenzi::Raspuns& obiect, const API_Guid& guid) {
    api::ManerGazda definitii;
    std::int32_t numar = 0;
    // The definitions the user made (the host's own are not asked for).
    if (api::DefinitiileProprietatilor(&guid, API_PropertyDefinitionFilter_UserDefined, definitii.Adresa(), &numar) !=
            NoError ||
        numar <= 0)
        return;
    const std::size_t n = api::NumarCitibil(numar, definitii.Get(), sizeof(API_PropertyDefinition));
    if (n == 0) return;
    const auto* lista = Inregistrari<API_PropertyDefinition>(definitii.Get());
    std::vector<API_Guid> guiduri;
    // Values are matched to definitions by position, so this list must keep the order of `lista`,
    // with nothing left out.
    for (std::size_t i = 0; i < n; ++i) guiduri.push_back(lista[i].guid);
    API_ListaProprietati valori;
    if (api::ValorileProprietatilor(&guid, guiduri.data(), static_cast<std::int32_t>(n), &valori) != NoError)
        return;
    // The host may return fewer values than were asked for; the smaller count keeps both lists
    // within bounds.
    const std::size_t n_valori = std::min(n, valori.size());
    obiect.Lista("proprietati", [&](comenzi::Raspuns& proprietati) {
        std::size_t scrise = 0;
        for (std::size_t i = 0; i < n_valori && scrise < kMaximProprietati; ++i) {
            // Only properties the element has and whose value is set; a value the element keeps from the
            // property's definition (its default) is a value of the element like any other.
            if (valori[i].status != API_Property_HasValue || valori[i].value.variantStatus != API_VariantStatusNormal)
                continue;
            GS::UniString text;
            if (api::ValoareaCaText(&guid, &lista[i].guid, &text) != NoError || text.IsEmpty()) continue;
            proprietati.Obiect([&](comenzi::Raspuns& p) {
                // The value is shortened to kMaximOctetiValoare bytes, the name is written whole.
                p.Text("nume", GS::UniString(lista[i].name))
                    .Text("valoare", ScurteazaTextul(comenzi::Utf8DinUniString(text), kMaximOctetiValoare));
            });
            ++scrise;
        }
    });
}

}  // namespace citire
