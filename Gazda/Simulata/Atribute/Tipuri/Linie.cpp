// Line types: their kind, scale and period, and a dashed one's dashes (its definition data). The first line type
// is never deleted: the elements drawn with a deleted one take it.
#include <cmath>
#include <optional>
#include <vector>

#include "Simulata/Atribute/Tipuri/Ajutoare.hpp"
#include "Simulata/Atribute/Tipuri/DescriptorAtribut.hpp"
#include "Simulata/Elemente/OperatiiElementeDetalii.hpp"

namespace simulata {
namespace atribute {
namespace {

// The line kinds by the words of the project file, in the host's numbers.
constexpr std::pair<const char*, std::int32_t> kFeluriLinie[] = {
    {"plina", APILine_SolidLine}, {"intrerupta", APILine_DashedLine}, {"simbol", 2}};

// Umple, DaDefinitiile and Ia go by this one reading of the word, so the kind in the record and
// the decision to hand out dashes agree.
std::int32_t FelulLiniei(const Atribut& linie) {
    return FelDinCuvant(kFeluriLinie, linie.tipizate.Ale<CampuriTipLinie>().fel_citit(), APILine_SolidLine);
}

// Its dashes and gaps, in pairs.
std::vector<double> SegmenteleLiniei(const Atribut& linie) {
    // An odd count leaves a last dash without its gap, and it is dropped: 3, 1, 2 is read as 3, 1.
    // Only this copy is shortened; the stored list keeps all its values.
    std::vector<double> segmente = linie.tipizate.Ale<CampuriTipLinie>().segmente_citit();
    if (segmente.size() % 2 != 0) segmente.pop_back();
    return segmente;
}

// The line-type index an element holds, given to `f` (by reference when the element may change): a line's, arc's,
// circle's or polyline's own, a fill's contour's.
template <typename E, typename F>
void TipulDeLinie(E& e, F&& f) {
    // For other element types `f` is not called. A type that gets a line type of its own needs a
    // case here, or UrmariStergere leaves its deleted index in place.
    switch (e.tip) {
        case TipElement::Linie: f(e.tipizate.template Ale<CampuriLinie>().tip_linie); break;
        case TipElement::Polilinie: f(e.tipizate.template Ale<CampuriPolilinie>().tip_linie); break;
        case TipElement::Arc: f(e.tipizate.template Ale<CampuriArc>().tip_linie); break;
        case TipElement::Cerc: f(e.tipizate.template Ale<CampuriCerc>().tip_linie); break;
        case TipElement::Hasura: f(e.tipizate.template Ale<CampuriHasura>().tip_linie_contur); break;
        default: break;
    }
}

// Umple is the single reading of a line type into a record, and Ia compares against it to see what
// changed. PoateFiSters keeps index 1 alive, which UrmariStergere relies on when it moves elements
// there.
struct Linie : FaraUrmariLaSchimbare, CuCampuri<CampuriTipLinie> {
    static void Umple(const Atribut& atribut, API_Attribute& inregistrare) {
        const CampuriTipLinie& campuri = atribut.tipizate.Ale<CampuriTipLinie>();
        const std::vector<double> segmente = SegmenteleLiniei(atribut);
        inregistrare.linetype.type = FelulLiniei(atribut);
        inregistrare.linetype.defineScale = campuri.scara_de_definire_citit();
        // The file's own period wins; without one it is the sum of the dashes and gaps, so 3, 1,
        // 0, 1 gives 5.
        double perioada = 0.0;
        for (const double s : segmente) perioada += s;
        inregistrare.linetype.period = campuri.perioada.value_or(perioada);
        // Counted in pairs, to match the block DaDefinitiile makes: four numbers are 2 items.
        // Other kinds report 0 even when the file holds segments.
        inregistrare.linetype.nItems =
            inregistrare.linetype.type == APILine_DashedLine ? static_cast<std::int32_t>(segmente.size() / 2) : 0;
    }

    static void DaDefinitiile(const Atribut& atribut, Blocuri& blocuri, API_AttributeDefExt& definitii) {
        if (FelulLiniei(atribut) != APILine_DashedLine) return;
        const std::vector<double> segmente = SegmenteleLiniei(atribut);
        std::vector<API_DashItems> liniute;
        // Each item takes two neighbours: 3, 1, 0, 1 becomes {3, 1} and {0, 1}.
        for (std::size_t i = 0; i + 1 < segmente.size(); i += 2) liniute.push_back({segmente[i], segmente[i + 1]});
        definitii.ltype_dashItems = BlocCu(blocuri, liniute);
    }

    // True when there was nothing to release; otherwise the answer is that of the block store.
    static bool ElibereazaDefinitiile(Blocuri& blocuri, API_AttributeDefExt& definitii) {
        return definitii.ltype_dashItems == nullptr || blocuri.Elibereaza(definitii.ltype_dashItems);
    }

    // Its kind, scale and period, and with data its dashes: each dash and gap finite, from 0, not both 0. A record
    // as it was read, without dashes, writes nothing.
    static GSErrCode Ia(const Model&, Blocuri& blocuri, Atribut& linie, const API_Attribute& inregistrare,
                        const API_AttributeDefExt* definitii) {
        API_Attribute acum;
        Umple(linie, acum);
        const API_LinetypeType& vechi = acum.linetype;
        const API_LinetypeType& tip = inregistrare.linetype;
        const bool cu_liniute = definitii != nullptr && definitii->ltype_dashItems != nullptr;
        // The doubles can be compared exactly, because an untouched record carries the very values
        // Umple gave. Leaving here also keeps a period that was only summed from being written
        // into the file as if it had been given.
        if (!cu_liniute && vechi.type == tip.type && vechi.defineScale == tip.defineScale && vechi.period == tip.period)
            return NoError;
        if (!std::isfinite(tip.defineScale) || !std::isfinite(tip.period) || tip.period < 0.0) return api::kParametriGresiti;
        // Changes go into a copy that is stored at the end, so a refusal halfway through the
        // dashes leaves the line type as it was.
        CampuriTipLinie campuri = linie.tipizate.Ale<CampuriTipLinie>();
        campuri.fel = CuvantulFelului(kFeluriLinie, tip.type);
        // A scale of 0 or less is not refused; the stored one simply stays.
        if (tip.defineScale > 0.0) campuri.scara_de_definire = tip.defineScale;
        // Another kind drops the dashes and the stored period. A dashed record that comes without
        // dashes takes neither branch: its kind and scale are written, while the stored dashes and
        // period stay.
        if (tip.type != APILine_DashedLine) {
            campuri.segmente.reset();
            campuri.perioada.reset();
        } else if (cu_liniute) {
            // The count is checked from below first, since a negative one would turn into a huge
            // unsigned size in the product. A block larger than needed is accepted and its tail is
            // not read.
            if (tip.nItems < 1 || blocuri.Marimea(definitii->ltype_dashItems) < tip.nItems * sizeof(API_DashItems))
                return api::kParametriGresiti;
            const auto* liniute = reinterpret_cast<const API_DashItems*>(*definitii->ltype_dashItems);
            Numere segmente;
            for (std::int32_t i = 0; i < tip.nItems; ++i) {
                const API_DashItems& l = liniute[i];
                // The finite tests must stay, because a NaN fails every one of the comparisons. A
                // dash of 0 with a gap of 2 passes; 0 with 0 would not advance along the line.
                if (!std::isfinite(l.dash) || !std::isfinite(l.gap) || l.dash < 0.0 || l.gap < 0.0 || l.dash + l.gap <= 0.0)
                    return api::kParametriGresiti;
                segmente.push_back(l.dash);
                segmente.push_back(l.gap);
            }
            campuri.segmente = std::move(segmente);
            // The record's period is stored as given, not checked against the sum of the dashes,
            // and Umple prefers it from then on.
            campuri.perioada = tip.period;
        }
        linie.tipizate.Ale<CampuriTipLinie>() = std::move(campuri);
        return NoError;
    }

    static GSErrCode PoateFiSters(const Model&, const Atribut& atribut) {
        return atribut.index == 1 ? api::kRefuzat : NoError;
    }

    static GSErrCode UrmariStergere(const Model&, const std::set<API_AttributeIndex>& sterse,
                                    Urmari& urmari) {
        // `sterse` is held by reference, so the caller's set must live until `aplica` has run.
        urmari.aplica = [&sterse](Model& model) {
            std::vector<GS::Guid> mutate;
            for (const Element& e : model.elemente)
                TipulDeLinie(e, [&](const std::optional<int>& index) {
                    // An element without a line type counts as index 0, so it is not given one
                    // unless 0 itself is in the set.
                    if (sterse.count(index.value_or(0)) != 0) mutate.push_back(e.guid);
                });
            // The guids were collected from this same model and nothing is removed in between, so
            // each one is still found.
            for (const GS::Guid& guid : mutate)
                TipulDeLinie(*model.elemente.Gaseste(guid), [](std::optional<int>& index) { index = 1; });
        };
        return NoError;
    }
};

}  // namespace
}  // namespace atribute

constinit const DescriptorAtribut kAtributLinie = DescriptorAtributDin<atribute::Linie>();

}  // namespace simulata
