// Section and elevation markers. Each makes, with it, the database of the view it shows (named and referenced by
// the marker's record: OperatiiModificari), and sees from its marker line to the left of its direction, as far
// as its far line when its range is limited. Both lines are two points of the memo.
#include <cmath>

#include "Simulata/Elemente/Tipuri/Ajutoare.hpp"
#include "Simulata/Documentatie/FerestreDocumentatie.hpp"

namespace simulata {

namespace tipuri {
namespace {

// The record's part of the marker's kind.
const API_CutPlaneType& ParteaMarcajului(const API_Element& e, TipElement tip) {
    // Both parts have the same type, so the rest of the code handles the two kinds alike; any kind
    // but an elevation gets the section's part.
    return tip == TipElement::Fatada ? e.elevation : e.cutPlane;
}
API_CutPlaneType& ParteaMarcajului(API_Element& e, TipElement tip) {
    return tip == TipElement::Fatada ? e.elevation : e.cutPlane;
}

// Reads the first two points of a memo block and ignores further ones. `puncte` is assigned only
// after both have passed, so a refusal leaves it as it was.
GSErrCode DouaPuncte(const Blocuri& blocuri, GSHandle bloc, Puncte& puncte) {
    if (NumarInBloc<API_Coord>(blocuri, bloc) < 2) return api::kParametriGresiti;
    const auto* coords = reinterpret_cast<const API_Coord*>(*bloc);
    if (!CoordInPlan(coords[0]) || !CoordInPlan(coords[1])) return api::kParametriGresiti;
    puncte = {PunctDin(coords[0]), PunctDin(coords[1])};
    return NoError;
}

// Serves sections and elevations alike: the element's kind only decides, through ParteaMarcajului,
// which part of the record is read or written. The using lines pick the field functions of
// CuCampuri, since a name found in both bases would be ambiguous.
struct Marcaj : Nemapat, CuCampuri<CampuriMarcaj> {
    using CuCampuri<CampuriMarcaj>::CitesteCamp;
    using CuCampuri<CampuriMarcaj>::AreCampuri;
    using CuCampuri<CampuriMarcaj>::ScrieCampuri;

    // The name and the reference are the view's, read from its database.
    static void Umple(const Element& element, const Umplere& context, API_Element& e) {
        const CampuriMarcaj& c = element.tipizate.Ale<CampuriMarcaj>();
        API_CutPlaneType& m = ParteaMarcajului(e, element.tip);
        GS::Guid baza;
        // When the kept text is no GUID, or no database of the project bears it, the record's name
        // and reference are left as they came.
        if (baza.DinText(c.baza_citit()))
            if (const BazaDocumentatie* gasita = CautaBaza(context.model.documentatie, baza)) {
                CopiazaInCamp(gasita->nume, m.cutPlName);
                CopiazaInCamp(gasita->ref, m.cutPlIdStr);
            }
        m.horizRange = static_cast<API_SectionRangeID>(c.interval_citit());
        m.farLineShow = static_cast<API_SectionFarLineID>(c.arata_departe_citit());
        m.keepsDepth = c.adancime_fixa_citit();
    }

    static GSErrCode Aplica(const Aplicare& a, Element& tinta) {
        const API_CutPlaneType& m = ParteaMarcajului(a.e, tinta.tip);
        CampuriMarcaj& c = tinta.tipizate.Ale<CampuriMarcaj>();
        if (a.marcat(m.horizRange)) {
            // The bounds rely on the enum's order, with the infinite range first and the limited
            // one last; a value added outside them would be refused here.
            if (m.horizRange < APISectRange_Infinite || m.horizRange > APISectRange_Limited) return api::kParametriGresiti;
            c.interval_pune(m.horizRange);
        }
        if (a.marcat(m.farLineShow)) {
            if (m.farLineShow < APISectFar_None || m.farLineShow > APISectFar_Whole) return api::kParametriGresiti;
            c.arata_departe_pune(m.farLineShow);
        }
        if (a.marcat(m.keepsDepth)) c.adancime_fixa_pune(m.keepsDepth);
        // The two lines come together: a memo that brings them must hold two points in the plan
        // for each, even when the range is infinite. Both are read before either is stored, so a
        // bad far line does not leave a new marker line beside the old far one.
        if (a.memo != nullptr && (a.nou || (a.masca_memo & api::kMemoLiniiSectiune) != 0)) {
            Puncte linie, departe;
            if (const GSErrCode cod = DouaPuncte(a.blocuri, a.memo->sectionLine, linie)) return cod;
            if (const GSErrCode cod = DouaPuncte(a.blocuri, a.memo->sectionFarLine, departe)) return cod;
            c.linie_pune(linie);
            c.departe_pune(departe);
        }
        return NoError;
    }

    static void UmpleMemo(const Element& element, const Model&, std::uint64_t masca, Blocuri& blocuri,
                          API_ElementMemo& memo) {
        // Without its bit in the mask the memo's two handles are not touched.
        if ((masca & api::kMemoLiniiSectiune) == 0) return;
        const CampuriMarcaj& c = element.tipizate.Ale<CampuriMarcaj>();
        auto Bloc = [&](const Puncte& puncte) {
            std::vector<API_Coord> coords;
            for (const Punct& p : puncte) coords.push_back(Coord(p));
            // A line without points yields a null handle instead of an empty block.
            return coords.empty() ? GSHandle{} : BlocCu(blocuri, coords);
        };
        memo.sectionLine = Bloc(c.linie_citit());
        memo.sectionFarLine = Bloc(c.departe_citit());
    }

    // A marker line of two distinct points.
    static GSErrCode Verifica(const Model&, const Element& element) {
        const Puncte linie = element.tipizate.Ale<CampuriMarcaj>().linie_citit();
        // The count is tested first, as the distance reads both points. A line from (2, 3) to (2,
        // 3) has length 0 and is refused, for it gives no direction to look from. The far line is
        // not tested here.
        if (linie.size() != 2 || std::hypot(linie[1].x - linie[0].x, linie[1].y - linie[0].y) < 1e-6)
            return api::kParametriGresiti;
        return NoError;
    }

    static void PuncteInPlan(const Element& element, std::vector<Punct>& puncte) {
        // Only the marker line counts; the far line adds no points, and so does not widen the box
        // that Cutie builds from these either.
        for (const Punct& p : element.tipizate.Ale<CampuriMarcaj>().linie_citit()) puncte.push_back(p);
    }

    static void Cutie(const Model&, const Element& element, double, std::vector<Punct>& puncte, API_Box3D&) {
        PuncteInPlan(element, puncte);
    }

    static constexpr bool kDesen = true;

    static void Editeaza(const Editare& editare, Element& element) {
        CampuriMarcaj& c = element.tipizate.Ale<CampuriMarcaj>();
        // Loops over pointers to the optional fields so that the points change in place; a line
        // the marker does not have stays absent instead of becoming an empty one.
        for (auto* linie : {&c.linie, &c.departe})
            if (*linie)
                for (Punct& p : **linie) p = editare.Aplica(p);
    }
};

}  // namespace
}  // namespace tipuri

// One struct makes both descriptors, so a change to Marcaj reaches sections and elevations at
// once.
constinit const DescriptorTip kTipSectiune = DescriptorDin<tipuri::Marcaj>();
constinit const DescriptorTip kTipFatada = DescriptorDin<tipuri::Marcaj>();

}  // namespace simulata
