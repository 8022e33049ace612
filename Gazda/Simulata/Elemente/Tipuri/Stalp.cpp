// Columns: a point, a height (which a top link to another story sets) and their segments.
#include "Simulata/Elemente/Tipuri/Segmente.hpp"

namespace simulata {

namespace {

using namespace tipuri;

struct Stalp : CuCampuri<CampuriStalp> {
    static constexpr FelContur kContur = FelContur::Fara;

    static void Umple(const Element& element, const Umplere&, API_Element& e) {
        e.column.height = element.inaltime, e.column.origoPos = Coord(element.pozitie);
        e.column.relativeTopStory = element.legatura_sus;
        e.column.nSegments = NumarulSegmentelor(element.tipizate.Ale<CampuriStalp>().segmente);
    }

    static GSErrCode Aplica(const Aplicare& a, Element& tinta) {
        const API_ColumnType& c = a.e.column;
        if (a.marcat(c.origoPos)) tinta.pozitie = PunctDin(c.origoPos);
        if (a.marcat(c.height)) tinta.inaltime = c.height;
        if (a.marcat(c.relativeTopStory)) tinta.legatura_sus = c.relativeTopStory;
        if ((a.nou || (a.masca_memo & api::kMemoSegmenteStalp) != 0) && a.memo != nullptr &&
            a.memo->columnSegments != nullptr)
            if (const GSErrCode cod = AplicaSegmentele(a.model, a.blocuri, a.memo->columnSegments, c.nSegments,
                                                       tinta.tipizate.Ale<CampuriStalp>().segmente, tinta))
                return cod;
        return NoError;
    }

    static void UmpleMemo(const Element& element, std::uint64_t masca, Blocuri& blocuri, API_ElementMemo& memo) {
        if ((masca & api::kMemoSegmenteStalp) != 0)
            UmpleSegmentele(element, element.tipizate.Ale<CampuriStalp>().segmente, blocuri, memo.columnSegments);
    }

    static GSErrCode Verifica(const Model&, const Element& tinta) {
        return tinta.inaltime > 0.0 ? NoError : api::kParametriGresiti;
    }
};

}  // namespace

constinit const DescriptorTip kTipStalp = DescriptorDin<Stalp>();

}  // namespace simulata
