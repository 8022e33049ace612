// Columns: a point, a height (which a top link to another story sets) and their segments.
#include "Simulata/Elemente/Tipuri/Segmente.hpp"

namespace simulata {

namespace tipuri {
namespace {

struct Stalp : CuCampuri<CampuriStalp> {
    static constexpr FelContur kContur = FelContur::Fara;

    static void Umple(const Element& element, const Umplere&, API_Element& e) {
        e.column.height = element.inaltime, e.column.origoPos = Coord(element.pozitie);
        e.column.relativeTopStory = element.legatura_sus;
        // The count is taken from the same list that UmpleMemo writes out as the segment block, so
        // the two must stay in step: Aplica passes this count along with the block when it reads
        // the segments back.
        e.column.nSegments = NumarulSegmentelor(element.tipizate.Ale<CampuriStalp>().segmente);
    }

    static GSErrCode Aplica(const Aplicare& a, Element& tinta) {
        const API_ColumnType& c = a.e.column;
        // Fields that are not marked keep the value tinta already had. The height is taken as
        // given here, since Verifica is what refuses a bad one.
        if (a.marcat(c.origoPos)) tinta.pozitie = PunctDin(c.origoPos);
        if (a.marcat(c.height)) tinta.inaltime = c.height;
        if (a.marcat(c.relativeTopStory)) tinta.legatura_sus = c.relativeTopStory;
        // Segments are read for a new column or when the memo mask names them, and only if the
        // memo brings a block; otherwise the list in tinta stays as it was. An error code leaves
        // with the point, height and top link already written into tinta.
        if ((a.nou || (a.masca_memo & api::kMemoSegmenteStalp) != 0) && a.memo != nullptr &&
            a.memo->columnSegments != nullptr)
            if (const GSErrCode cod = AplicaSegmentele(a.model, a.blocuri, a.memo->columnSegments, c.nSegments,
                                                       tinta.tipizate.Ale<CampuriStalp>().segmente, tinta))
                return cod;
        return NoError;
    }

    static void UmpleMemo(const Element& element, const Model&, std::uint64_t masca, Blocuri& blocuri,
                          API_ElementMemo& memo) {
        // Without the segment bit in the mask, memo.columnSegments is left untouched.
        if ((masca & api::kMemoSegmenteStalp) != 0)
            UmpleSegmentele(element, element.tipizate.Ale<CampuriStalp>().segmente, blocuri, memo.columnSegments);
    }

    static GSErrCode Verifica(const Model&, const Element& tinta) {
        // Asking for "above 0" rather than refusing "0 or less" also turns away a NaN height,
        // because each comparison with NaN is false.
        return tinta.inaltime > 0.0 ? NoError : api::kParametriGresiti;
    }

    // In the plan: a filled square of 30 cm about its place, whatever its section.
    static void DeseneazaInPlan(const DesenInPlan& desen, const Element& stalp) {
        if (desen.strat == StratPlan::Desen) desen.pictor.Patrat(stalp.pozitie, 0.3, desen.Culoarea(kCuloareDesen));
    }

    static void PuncteInPlan(const Element& stalp, std::vector<Punct>& puncte) { puncte.push_back(stalp.pozitie); }

    static void Cutie(const Model&, const Element& stalp, double, std::vector<Punct>& puncte, API_Box3D&) {
        CapeteleInCutie(stalp, puncte);
    }

    // A section of its thickness by its width (its thickness again when it has none).
    static void Cantitati(const Masurare&, const Element& stalp, const API_QuantitiesMask& masca,
                          API_ElementQuantity& q) {
        const double h = stalp.inaltime;
        // For a thickness of 0.3, no width and a height of 3, the width becomes 0.3, the section
        // 0.09, the lateral surface 2 * 0.6 * 3 = 3.6 and the volume 0.27.
        const double latime = stalp.latime > 0.0 ? stalp.latime : stalp.grosime;
        const double sectiune = stalp.grosime * latime;
        const double lateral = 2.0 * (stalp.grosime + latime) * h;
        PuneCantitatile(stalp, masca,
                        {{APIQ_ColumnCoreSurface, "lateral_m2", lateral, &q.column.coreSurface},
                         {APIQ_ColumnHeight, "inaltime_m", h, &q.column.height},
                         {APIQ_ColumnCrossSection, "sectiune_m2", sectiune, &q.column.crossSection},
                         {APIQ_ColumnVolume, "volum_m3", sectiune * h, &q.column.volume}});
    }

    // Its layers show its section.
    static std::optional<VolumSiArie> Straturi(const Element&, const API_ElementQuantity& q) {
        // Both numbers are read from q, not measured again, so q must already hold the column's
        // volume and section.
        return VolumSiArie{q.column.volume, q.column.crossSection};
    }

    static constexpr bool kDesen = false;

    // It stands at its point and turns with the edit.
    static void Editeaza(const Editare& editare, Element& stalp) {
        stalp.pozitie = editare.Aplica(stalp.pozitie);
        stalp.rotire = editare.Directia(stalp.rotire);
        EditeazaConturulSiBaza(editare, stalp);
    }

    static void DeseneazaIn3D(const DesenIn3D&, const Element&) {}
};

}  // namespace
}  // namespace tipuri

// constinit makes the build fail unless the descriptor is a compile-time constant, so it is ready
// before any dynamic initialisation in other files can use it.
constinit const DescriptorTip kTipStalp = DescriptorDin<tipuri::Stalp>();

}  // namespace simulata
