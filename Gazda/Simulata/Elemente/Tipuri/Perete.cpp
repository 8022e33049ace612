// Walls: a reference line, a thickness (another at the end of a trapezoid wall) and a height, which a top link
// to another story sets.
#include "Simulata/Elemente/GeometrieElement.hpp"
#include "Simulata/Elemente/Tipuri/Ajutoare.hpp"

namespace simulata {

namespace {

using namespace tipuri;

struct Perete : CampuriInSac {
    static constexpr FelContur kContur = FelContur::Fara;

    static void Umple(const Element& element, const CampuriCitite& c, const Umplere&, API_Element& e) {
        e.wall.begC = Coord(element.inceput), e.wall.endC = Coord(element.capat);
        e.wall.thickness = element.grosime;
        e.wall.thickness1 = c.Numar("grosime_capat_m", element.grosime);
        e.wall.height = element.inaltime;
        e.wall.relativeTopStory = element.legatura_sus;
        e.wall.offset = c.Numar("offset_m", 0.0);
        e.wall.offsetFromOutside = c.Numar("offset_exterior_m", 0.0);
        e.wall.flipped = c.Bool("flip", false);
        e.wall.type = static_cast<short>(c.Intreg("geometrie", 0));
        e.wall.referenceLineLocation = static_cast<short>(c.Intreg("linie_referinta", 0));
        e.wall.angle = c.Numar("arc_rad", 0.0);
        e.wall.modelElemStructureType = StructuraGazdei(element.structura);
        e.wall.buildingMaterial = element.material, e.wall.composite = element.compozit;
    }

    static GSErrCode Aplica(const Aplicare& a, Element& tinta) {
        const API_WallType& w = a.e.wall;
        const Marcate& marcat = a.marcat;
        if (marcat(w.begC)) tinta.inceput = PunctDin(w.begC);
        if (marcat(w.endC)) tinta.capat = PunctDin(w.endC);
        if (marcat(w.thickness)) tinta.grosime = w.thickness;
        if (marcat(w.height)) tinta.inaltime = w.height;
        if (marcat(w.relativeTopStory)) tinta.legatura_sus = w.relativeTopStory;
        if (const GSErrCode cod = a.IaStructura(w.modelElemStructureType, w.buildingMaterial, w.composite, tinta))
            return cod;
        CampuriScrise campuri(tinta.campuri);
        if (marcat(w.type)) {
            if (w.type < 0 || w.type > 2) return api::kParametriGresiti;
            campuri.Intreg("geometrie", w.type, 0);
        }
        if (marcat(w.referenceLineLocation)) campuri.Intreg("linie_referinta", w.referenceLineLocation, 0);
        if (marcat(w.offset)) campuri.Numar("offset_m", w.offset, 0.0);
        if (marcat(w.offsetFromOutside)) campuri.Numar("offset_exterior_m", w.offsetFromOutside, 0.0);
        if (marcat(w.flipped)) campuri.Bool("flip", w.flipped, false);
        if (marcat(w.angle)) campuri.Numar("arc_rad", w.angle, 0.0);
        // The end's own thickness counts only for a trapezoid wall; any other wall is as thick at both ends.
        const bool trapez = marcat(w.type) ? w.type == 1 : CampuriCitite(tinta.campuri).Intreg("geometrie", 0) == 1;
        if (marcat(w.thickness1) || !trapez) campuri.Numar("grosime_capat_m", trapez ? w.thickness1 : 0.0, 0.0);
        return NoError;
    }

    static void UmpleMemo(const Element&, const CampuriCitite&, std::uint64_t, Blocuri&, API_ElementMemo&) {}

    static GSErrCode Verifica(const Model&, const Element& tinta) {
        if (!(tinta.grosime > 0.0) || !(tinta.inaltime > 0.0) || !(Distanta(tinta.inceput, tinta.capat) > 1e-6))
            return api::kParametriGresiti;
        return NoError;
    }
};

}  // namespace

constinit const DescriptorTip kTipPerete = DescriptorDin<Perete>();

}  // namespace simulata
