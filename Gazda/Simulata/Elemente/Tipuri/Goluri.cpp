// Doors and windows: a library part placed in its wall, at a distance along it, with its width, height and sill.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "Simulata/Elemente/GeometrieElement.hpp"
#include "Simulata/Elemente/Tipuri/Ajutoare.hpp"
#include "Simulata/Elemente/Tipuri/CampuriFisier.hpp"

namespace simulata {

namespace tipuri {
namespace {

struct Gol : CuCampuri<CampuriGol> {
    static constexpr FelContur kContur = FelContur::Fara;

    static void Umple(const Element& element, const Umplere& u, API_Element& e) {
        const CampuriGol& c = element.tipizate.Ale<CampuriGol>();
        e.opening.width = element.latime, e.opening.height = element.inaltime, e.opening.lower = element.parapet;
        e.opening.libInd = u.registre.IndexulPartii(u.model, u.revizie, element.obiect);
        e.opening.oMirrored = c.oglindit_citit();
        e.opening.openingSide = c.latura_deschidere_citit();
        e.opening.refSide = c.latura_referinta_citit();
        e.opening.owner = element.proprietar;
        e.opening.objLoc = element.distanta;
    }

    static GSErrCode Aplica(const Aplicare& a, Element& tinta) {
        const API_OpeningType& o = a.e.opening;
        const Marcate& marcat = a.marcat;
        if (marcat(o.width)) tinta.latime = o.width;
        if (marcat(o.height)) tinta.inaltime = o.height;
        if (marcat(o.lower)) tinta.parapet = o.lower;
        if (marcat(o.objLoc)) tinta.distanta = o.objLoc;
        if (marcat(o.libInd))
            if (const GSErrCode cod = AplicaPiesa(a.model, o.libInd, tinta)) return cod;
        if (a.din_memo_parametri)
            if (const GSErrCode cod = AplicaParametrii(a.blocuri, a.memo->params,
                                                       marcat(o.libInd) ? a.model.biblioteca.Piesa(o.libInd) : nullptr,
                                                       tinta.tipizate.Comune().parametri))
                return cod;
        if (marcat(o.owner)) {
            // A door or a window stands in a wall, on the wall's story.
            const Element* perete = a.model.elemente.Gaseste(o.owner);
            if (perete == nullptr) return api::kIdGresit;
            if (perete->tip != TipElement::Perete) return api::kParametriGresiti;
            tinta.proprietar = o.owner;
            tinta.etaj = perete->etaj;
        }
        CampuriGol& campuri = tinta.tipizate.Ale<CampuriGol>();
        if (marcat(o.oMirrored)) campuri.oglindit_pune(o.oMirrored);
        if (marcat(o.openingSide)) campuri.latura_deschidere_pune(o.openingSide);
        if (marcat(o.refSide)) campuri.latura_referinta_pune(o.refSide);
        return NoError;
    }

    static void UmpleMemo(const Element&, const Model&, std::uint64_t, Blocuri&, API_ElementMemo&) {}

    // It has its wall and lies within it: its width, centred on its place along the wall, between the wall's
    // ends (to a tenth of a millimetre), and a size the host can build. Else kParametriGresiti, the code of
    // every record the host cannot build.
    static GSErrCode Verifica(const Model& model, const Element& gol) {
        if (gol.proprietar.IsNull()) return api::kParametriGresiti;
        const Element* perete = model.elemente.Gaseste(gol.proprietar);
        if (perete == nullptr) return api::kIdGresit;
        const double lungime = Distanta(perete->inceput, perete->capat);
        const double jumatate = gol.latime / 2.0;
        if (!Finit({gol.latime, gol.inaltime, gol.parapet, gol.distanta}) || !(gol.latime > 0.0) ||
            !(gol.inaltime > 0.0) || gol.distanta - jumatate < -1e-4 || gol.distanta + jumatate > lungime + 1e-4)
            return api::kParametriGresiti;
        return NoError;
    }

    static void PuncteInPlan(const Element&, std::vector<Punct>&) {}

    // In the plan, at the openings' pass: a gap across its wall, as wide as the opening (30 cm at least) and a
    // little wider than the wall, outlined in the kind's colour. Its corners (start and end on the wall's left,
    // then end and start on its right), for what the kind draws in it; none when it is not drawn.
    static std::vector<Punct> DeseneazaGolul(const DesenInPlan& desen, const Element& gol, Culoare culoare) {
        if (desen.strat != StratPlan::Deschideri) return {};
        const Element* perete = desen.model.elemente.Gaseste(gol.proprietar);
        if (perete == nullptr || AxaPeretelui(*perete).lungime <= 0.0) return {};
        const double latime = std::max(gol.latime, 0.3);
        std::vector<Punct> colturi = DreptunghiPePerete(*perete, gol.distanta - latime / 2, gol.distanta + latime / 2,
                                                        std::max(perete->grosime, 0.05) * 1.02);
        desen.pictor.Poligon(colturi, Culoare{1.0, 1.0, 1.0}, culoare);
        return colturi;
    }

    // An opening spans its width along its wall, from the wall's start at its distance.
    static void Cutie(const Model& model, const Element& gol, double, std::vector<Punct>& puncte, API_Box3D&) {
        CapeteleInCutie(gol, puncte);
        const Element* perete = model.elemente.Gaseste(gol.proprietar);
        if (perete == nullptr) return;
        const double lungime = Distanta(perete->inceput, perete->capat);
        if (!(lungime > 0.0)) return;
        const Punct d{(perete->capat.x - perete->inceput.x) / lungime, (perete->capat.y - perete->inceput.y) / lungime};
        for (const double semn : {-0.5, 0.5}) {
            const double t = gol.distanta + semn * gol.latime;
            puncte.push_back({perete->inceput.x + d.x * t, perete->inceput.y + d.y * t});
        }
    }

    static void Cantitati(const Masurare&, const Element&, const API_QuantitiesMask&, API_ElementQuantity&) {}

    static std::optional<VolumSiArie> Straturi(const Element&, const API_ElementQuantity&) { return std::nullopt; }

    static constexpr bool kDesen = false;

    // It stands in its wall and follows it; with a mirrored wall it is mirrored too.
    static void Editeaza(const Editare& editare, Element& gol) {
        if (!editare.oglinda) return;
        CampuriGol& c = gol.tipizate.Ale<CampuriGol>();
        c.oglindit_pune(!c.oglindit_citit());
    }

    static void DeseneazaIn3D(const DesenIn3D&, const Element&) {}
};

// A door's gap shows its leaf open a quarter turn and the arc its edge swings along, as wide as the gap. The leaf
// hangs at the middle of the gap's start (its end when the door is mirrored), shut along its wall, and opens to
// the wall's right, or to its left when the door opens to its other side.
struct Usa : Gol {
    static void DeseneazaInPlan(const DesenInPlan& desen, const Element& usa) {
        const Culoare culoare = desen.Culoarea({0.6, 0.35, 0.1});
        const std::vector<Punct> gol = DeseneazaGolul(desen, usa, culoare);
        if (gol.empty()) return;
        const CampuriGol& c = usa.tipizate.Ale<CampuriGol>();
        const bool oglindita = c.oglindit_citit();
        const Punct ax = oglindita ? Punct{(gol[1].x + gol[2].x) / 2, (gol[1].y + gol[2].y) / 2}
                                   : Punct{(gol[3].x + gol[0].x) / 2, (gol[3].y + gol[0].y) / 2};
        constexpr double kSfert = std::numbers::pi / 2;
        const double directia = std::atan2(gol[1].y - gol[0].y, gol[1].x - gol[0].x);
        const double inchisa = oglindita ? directia + std::numbers::pi : directia;
        const double deschisa = c.latura_deschidere_citit() ? directia + kSfert : directia - kSfert;
        const double raza = std::max(usa.latime, 0.3);
        desen.pictor.Linie(ax, {ax.x + raza * std::cos(deschisa), ax.y + raza * std::sin(deschisa)}, culoare);
        // The quarter between the shut and the open leaf, turning clockwise from whichever comes first that way.
        if (std::sin(deschisa - inchisa) < 0)
            desen.pictor.ArcOrar(ax, raza, inchisa, inchisa - kSfert, culoare);
        else
            desen.pictor.ArcOrar(ax, raza, deschisa, deschisa - kSfert, culoare);
    }
};

// A window's gap shows its glass: a line along the wall through the gap's middle.
struct Fereastra : Gol {
    static void DeseneazaInPlan(const DesenInPlan& desen, const Element& fereastra) {
        const Culoare culoare = desen.Culoarea({0.1, 0.4, 0.8});
        const std::vector<Punct> gol = DeseneazaGolul(desen, fereastra, culoare);
        if (gol.empty()) return;
        desen.pictor.Linie({(gol[0].x + gol[3].x) / 2, (gol[0].y + gol[3].y) / 2},
                           {(gol[1].x + gol[2].x) / 2, (gol[1].y + gol[2].y) / 2}, culoare);
    }
};

}  // namespace
}  // namespace tipuri

constinit const DescriptorTip kTipUsa = DescriptorDin<tipuri::Usa>();
constinit const DescriptorTip kTipFereastra = DescriptorDin<tipuri::Fereastra>();

}  // namespace simulata
