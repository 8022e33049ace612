// Beams: two ends, a level above the story and their segments.
#include <cmath>

#include "Simulata/Elemente/GeometrieElement.hpp"
#include "Simulata/Elemente/Tipuri/CampuriFisier.hpp"
#include "Simulata/Elemente/Tipuri/Segmente.hpp"

namespace simulata {

namespace tipuri {
namespace {

// Carries a beam between the host's record and the model. Aplica writes the marked fields of a
// request into the element and Verifica checks its axis, while Umple and UmpleMemo give the same
// state back as record and memo. Drawing, extents and quantities are worked out from the two ends
// kept in the element, with no copy of their own, so a changed end shows in them at once.
struct Grinda : CuCampuri<CampuriGrinda> {
    static constexpr FelContur kContur = FelContur::Fara;

    static void Umple(const Element& element, const Umplere&, API_Element& e) {
        e.beam.begC = Coord(element.inceput), e.beam.endC = Coord(element.capat);
        // The count comes from the same list UmpleMemo writes out, so the record and the memo's
        // segments agree.
        e.beam.nSegments = NumarulSegmentelor(element.tipizate.Ale<CampuriGrinda>().segmente);
        e.beam.level = element.tipizate.Ale<CampuriGrinda>().nivel_citit();
    }

    static GSErrCode Aplica(const Aplicare& a, Element& tinta) {
        const API_BeamType& b = a.e.beam;
        if (a.marcat(b.begC)) tinta.inceput = PunctDin(b.begC);
        if (a.marcat(b.endC)) tinta.capat = PunctDin(b.endC);
        // A new beam takes the memo's segments whatever the mask says; a change takes them only
        // when the mask names them. Without a segment block the step is passed over and is no
        // error here.
        if ((a.nou || (a.masca_memo & api::kMemoSegmenteGrinda) != 0) && a.memo != nullptr &&
            a.memo->beamSegments != nullptr)
            if (const GSErrCode cod = AplicaSegmentele(a.model, a.blocuri, a.memo->beamSegments, b.nSegments,
                                                       tinta.tipizate.Ale<CampuriGrinda>().segmente, tinta))
                return cod;
        if (a.marcat(b.level)) {
            // Infinity and NaN are refused before the level is stored, since Editeaza later adds
            // to it and could not bring it back to a number.
            if (!std::isfinite(b.level)) return api::kParametriGresiti;
            tinta.tipizate.Ale<CampuriGrinda>().nivel_pune(b.level);
        }
        return NoError;
    }

    static void UmpleMemo(const Element& element, const Model&, std::uint64_t masca, Blocuri& blocuri,
                          API_ElementMemo& memo) {
        if ((masca & api::kMemoSegmenteGrinda) != 0)
            UmpleSegmentele(element, element.tipizate.Ale<CampuriGrinda>().segmente, blocuri, memo.beamSegments);
    }

    static GSErrCode Verifica(const Model&, const Element& tinta) {
        // Ends that coincide give no direction or length. A distance that is NaN fails as well,
        // because the comparison is then false.
        return Distanta(tinta.inceput, tinta.capat) > 1e-6 ? NoError : api::kParametriGresiti;
    }

    // In the plan: the line between its ends.
    static void DeseneazaInPlan(const DesenInPlan& desen, const Element& grinda) {
        if (desen.strat == StratPlan::Desen)
            desen.pictor.Linie(grinda.inceput, grinda.capat, desen.Culoarea(kCuloareDesen));
    }

    static void PuncteInPlan(const Element& grinda, std::vector<Punct>& puncte) {
        puncte.push_back(grinda.inceput);
        puncte.push_back(grinda.capat);
    }

    static void Cutie(const Model&, const Element& grinda, double, std::vector<Punct>& puncte, API_Box3D&) {
        CapeteleInCutie(grinda, puncte);
    }

    // Its width is its thickness when it has none.
    static void Cantitati(const Masurare&, const Element& grinda, const API_QuantitiesMask& masca,
                          API_ElementQuantity& q) {
        const double h = grinda.inaltime;
        const double l = Distanta(grinda.inceput, grinda.capat);
        // With length 5, height 0.5, no width and thickness 0.3, the bottom is 1.5, each side 2.5
        // and the volume 0.75.
        const double latime = grinda.latime > 0.0 ? grinda.latime : grinda.grosime;
        PuneCantitatile(grinda, masca,
                        {{APIQ_BeamBottomSurface, "jos_m2", l * latime, &q.beam.bottomSurface},
                         {APIQ_BeamSide1Surface, "lateral1_m2", l * h, &q.beam.side1Surface},
                         {APIQ_BeamSide2Surface, "lateral2_m2", l * h, &q.beam.side2Surface},
                         {APIQ_BeamTopSurface, "sus_m2", l * latime, &q.beam.topSurface},
                         {APIQ_BeamRightLength, "lungime_dreapta_m", l, &q.beam.rightLength},
                         {APIQ_BeamLeftLength, "lungime_stanga_m", l, &q.beam.leftLength},
                         {APIQ_BeamVolume, "volum_m3", l * latime * h, &q.beam.volume}});
    }

    // Its layers show its bottom.
    static std::optional<VolumSiArie> Straturi(const Element&, const API_ElementQuantity& q) {
        // Both values are read from q, so Cantitati must have filled them first.
        return VolumSiArie{q.beam.volume, q.beam.bottomSurface};
    }

    static constexpr bool kDesen = false;

    // Its level, its height above its story, rises with the move up and stays in the file once it has risen,
    // even back to the story's.
    static void Editeaza(const Editare& editare, Element& grinda) {
        EditeazaCapetele(editare, grinda);
        // A move within the plan ends here, so a beam without a recorded level does not gain one.
        if (editare.dz == 0.0) return;
        CampuriGrinda& campuri = grinda.tipizate.Ale<CampuriGrinda>();
        // Set directly on the field so that a result of 0 stays recorded, as when 0.5 moves by
        // -0.5.
        campuri.nivel = campuri.nivel_citit() + editare.dz;
    }

    static void DeseneazaIn3D(const DesenIn3D&, const Element&) {}
};

}  // namespace
}  // namespace tipuri

// Descriptorul builds this name from the kind's name in the type list, so the two must match.
constinit const DescriptorTip kTipGrinda = DescriptorDin<tipuri::Grinda>();

}  // namespace simulata
