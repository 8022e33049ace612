// Beams: two ends, a level above the story and their segments.
#include <cmath>

#include "Simulata/Elemente/GeometrieElement.hpp"
#include "Simulata/Elemente/Tipuri/CampuriFisier.hpp"
#include "Simulata/Elemente/Tipuri/Segmente.hpp"

namespace simulata {

namespace {

using namespace tipuri;

struct Grinda : CuCampuri<CampuriGrinda> {
    static constexpr FelContur kContur = FelContur::Fara;

    static void Umple(const Element& element, const CampuriCitite& c, const Umplere&, API_Element& e) {
        e.beam.begC = Coord(element.inceput), e.beam.endC = Coord(element.capat);
        e.beam.nSegments = NumarulSegmentelor(c);
        e.beam.level = element.tipizate.Ale<CampuriGrinda>().nivel_citit();
    }

    static GSErrCode Aplica(const Aplicare& a, Element& tinta) {
        const API_BeamType& b = a.e.beam;
        if (a.marcat(b.begC)) tinta.inceput = PunctDin(b.begC);
        if (a.marcat(b.endC)) tinta.capat = PunctDin(b.endC);
        if ((a.nou || (a.masca_memo & api::kMemoSegmenteGrinda) != 0) && a.memo != nullptr &&
            a.memo->beamSegments != nullptr)
            if (const GSErrCode cod = AplicaSegmentele(a.model, a.blocuri, a.memo->beamSegments, b.nSegments, tinta))
                return cod;
        if (a.marcat(b.level)) {
            if (!std::isfinite(b.level)) return api::kParametriGresiti;
            tinta.tipizate.Ale<CampuriGrinda>().nivel_pune(b.level);
        }
        return NoError;
    }

    static void UmpleMemo(const Element& element, const CampuriCitite& campuri, std::uint64_t masca,
                          Blocuri& blocuri, API_ElementMemo& memo) {
        if ((masca & api::kMemoSegmenteGrinda) != 0) UmpleSegmentele(element, campuri, blocuri, memo.beamSegments);
    }

    static GSErrCode Verifica(const Model&, const Element& tinta) {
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
};

}  // namespace

constinit const DescriptorTip kTipGrinda = DescriptorDin<Grinda>();

}  // namespace simulata
