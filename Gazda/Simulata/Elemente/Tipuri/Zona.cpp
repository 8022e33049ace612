// Zones: an outline with holes, a name, a number and a category; drawn by hand or automatic.
#include <algorithm>

#include "Simulata/Elemente/GeometrieElement.hpp"
#include "Simulata/Elemente/GoluriInPereti.hpp"
#include "Simulata/Elemente/Tipuri/Ajutoare.hpp"

namespace simulata {

namespace tipuri {
namespace {

struct Zona : CuCampuri<CampuriZona> {
    static constexpr FelContur kContur = FelContur::Inchis;

    // The point the host keeps for the zone: its own, else its outline's centre.
    static Punct PunctulZonei(const Element& element) {
        const CampuriZona& c = element.tipizate.Ale<CampuriZona>();
        return c.punct ? *c.punct : CentrulConturului(element.contur);
    }

    static void Umple(const Element& element, const Umplere&, API_Element& e) {
        CopiazaText(e.zone.roomName, element.nume.Unitati());
        CopiazaText(e.zone.roomNoStr, element.numar.Unitati());
        e.zone.catInd = element.categorie;
        e.zone.manual = !element.tipizate.Ale<CampuriZona>().automata_citit();
        e.zone.pos = e.zone.refPos = Coord(PunctulZonei(element));
        e.zone.roomHeight = element.inaltime;
        e.zone.relativeTopStory = element.legatura_sus;
        e.zone.poly = PoligonulElementului(element);
    }

    // An automatic zone takes no outline from the record: the host finds it from the walls when the zone is made
    // (OperatiiModificari.cpp), and keeps it afterwards.
    static GSErrCode Aplica(const Aplicare& a, Element& tinta) {
        const API_ZoneType& z = a.e.zone;
        if (a.marcat(z.roomName)) tinta.nume = GS::UniString(z.roomName);
        if (a.marcat(z.roomNoStr)) tinta.numar = GS::UniString(z.roomNoStr);
        if (a.marcat(z.catInd)) {
            if (const GSErrCode cod = AtributulExista(a.model, TipAtribut::CategorieZona, z.catInd)) return cod;
            tinta.categorie = z.catInd;
        }
        if (a.marcat(z.roomHeight)) tinta.inaltime = z.roomHeight;
        if (a.marcat(z.relativeTopStory)) tinta.legatura_sus = z.relativeTopStory;
        CampuriZona& c = tinta.tipizate.Ale<CampuriZona>();
        if (a.marcat(z.manual)) c.automata_pune(!z.manual);
        const bool automata = c.automata_citit();
        // The point is kept only when it is not the one the zone gives already (a zone the file placed at its
        // outline's centre stays so).
        if (automata ? a.marcat(z.refPos) : a.marcat(z.pos)) {
            const Punct punct = PunctDin(automata ? z.refPos : z.pos);
            if (c.punct || !(punct == PunctulZonei(tinta))) c.punct = punct;
        }
        return a.IaConturul(z.poly, !automata, tinta);
    }

    static void UmpleMemo(const Element&, const Model&, std::uint64_t, Blocuri&, API_ElementMemo&) {}

    static GSErrCode Verifica(const Model&, const Element&) { return NoError; }

    // In the plan: its outline filled around its holes, then its name and number about the outline's centre, as
    // large as the plan's scale makes them. Highlighted, it is tinted and outlined in the highlight's colour, so
    // that the slabs and fills under it still show.
    static void DeseneazaInPlan(const DesenInPlan& desen, const Element& zona) {
        if (desen.strat == StratPlan::Zone) {
            if (const std::optional<Culoare>& c = desen.evidentiat)
                desen.pictor.Poligon(zona.contur, zona.goluri, Culoare{c->r, c->g, c->b, 0.3}, c, false);
            else
                desen.pictor.Poligon(zona.contur, zona.goluri, Culoare{0.85, 0.93, 1.0}, std::nullopt, false);
        }
        if (desen.strat != StratPlan::Texte) return;
        constexpr Culoare kText{0.1, 0.1, 0.3};
        const Punct centru = CentrulConturului(zona.contur);
        const double marime = std::clamp(desen.pictor.Scara() * 0.35, 5.0, 24.0);
        desen.pictor.Text(zona.nume.InUtf8(), centru, marime, kText);
        if (!zona.numar.IsEmpty()) desen.pictor.Text(zona.numar.InUtf8(), centru, marime * 0.8, kText, marime * 1.2);
    }

    static void PuncteInPlan(const Element&, std::vector<Punct>&) {}

    static void Cutie(const Model&, const Element& zona, double, std::vector<Punct>& puncte, API_Box3D&) {
        CapeteleInCutie(zona, puncte);
    }

    // Its doors and windows are those in the walls along its outline (GoluriInPereti.hpp).
    static void Cantitati(const Masurare& masurare, const Element& zona, const API_QuantitiesMask& masca,
                          API_ElementQuantity& q) {
        const double h = zona.inaltime;
        const SumeGoluri goluri = masurare.goluri.AleZonei(zona);
        const double aria = AriaNeta(zona);
        const double perimetru = PerimetrulConturului(zona.contur);
        PuneCantitatile(zona, masca,
                        {{APIQ_ZoneArea, "arie_m2", aria, &q.zone.area},
                         {APIQ_ZonePerimeter, "perimetru_m", perimetru, &q.zone.perimeter},
                         {APIQ_ZoneHeight, "inaltime_m", h, &q.zone.height},
                         {APIQ_ZoneNetArea, "arie_neta_m2", aria, &q.zone.netArea},
                         {APIQ_ZoneCalcArea, "arie_calculata_m2", aria, &q.zone.calcArea},
                         {APIQ_ZoneWallsSurf, "pereti_m2", perimetru * h, &q.zone.wallsSurf},
                         {APIQ_ZoneDoorsSurf, "usi_m2", goluri.usi_m2, &q.zone.doorsSurf},
                         {APIQ_ZoneWindowsSurf, "ferestre_m2", goluri.ferestre_m2, &q.zone.windowsSurf},
                         {APIQ_ZoneDoorsWidth, "usi_latime_m", goluri.usi_latime_m, &q.zone.doorsWidth},
                         {APIQ_ZoneWindowsWidth, "ferestre_latime_m", goluri.ferestre_latime_m, &q.zone.windowsWidth},
                         {APIQ_ZoneVolume, "volum_m3", aria * h, &q.zone.volume}});
    }

    static std::optional<VolumSiArie> Straturi(const Element&, const API_ElementQuantity&) { return std::nullopt; }

    static constexpr bool kDesen = false;

    static void Editeaza(const Editare& editare, Element& zona) { EditeazaConturulSiBaza(editare, zona); }

    static void DeseneazaIn3D(const DesenIn3D&, const Element&) {}
};

}  // namespace
}  // namespace tipuri

constinit const DescriptorTip kTipZona = DescriptorDin<tipuri::Zona>();

}  // namespace simulata
