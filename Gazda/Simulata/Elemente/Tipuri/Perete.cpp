// Walls: a reference line, a thickness (another at the end of a trapezoid wall) and a height, which a top link
// to another story sets.
#include <algorithm>
#include <cmath>

#include "Simulata/Elemente/GeometrieElement.hpp"
#include "Simulata/Elemente/GoluriInPereti.hpp"
#include "Simulata/Elemente/Tipuri/Ajutoare.hpp"
#include "Simulata/Elemente/Tipuri/CampuriFisier.hpp"

namespace simulata {

namespace tipuri {
namespace {

struct Perete : CuCampuri<CampuriPerete> {
    static constexpr FelContur kContur = FelContur::Fara;

    static void Umple(const Element& element, const Umplere&, API_Element& e) {
        const CampuriPerete& c = element.tipizate.Ale<CampuriPerete>();
        e.wall.begC = Coord(element.inceput), e.wall.endC = Coord(element.capat);
        e.wall.thickness = element.grosime;
        e.wall.thickness1 = c.grosime_capat.value_or(element.grosime);
        e.wall.height = element.inaltime;
        e.wall.relativeTopStory = element.legatura_sus;
        // A further shift of the reference line, as the file keeps it: 0 for a wall drawn on its line.
        e.wall.offset = c.offset_citit();
        e.wall.offsetFromOutside = c.offset_exterior_citit();
        e.wall.flipped = c.flip_citit();
        e.wall.type = static_cast<short>(c.geometrie_citit());
        e.wall.referenceLineLocation = static_cast<short>(c.linie_referinta_citit());
        e.wall.angle = c.arc_citit();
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
        CampuriPerete& campuri = tinta.tipizate.Ale<CampuriPerete>();
        if (marcat(w.type)) {
            if (w.type < 0 || w.type > 2) return api::kParametriGresiti;
            campuri.geometrie_pune(w.type);
        }
        if (marcat(w.referenceLineLocation)) campuri.linie_referinta_pune(w.referenceLineLocation);
        if (marcat(w.offset)) campuri.offset_pune(w.offset);
        if (marcat(w.offsetFromOutside)) campuri.offset_exterior_pune(w.offsetFromOutside);
        if (marcat(w.flipped)) campuri.flip_pune(w.flipped);
        if (marcat(w.angle)) campuri.arc_pune(w.angle);
        // The end's own thickness counts only for a trapezoid wall; any other wall is as thick at both ends.
        const bool trapez = campuri.geometrie_citit() == 1;
        if (marcat(w.thickness1) || !trapez) campuri.grosime_capat_pune(trapez ? w.thickness1 : 0.0);
        return NoError;
    }

    static void UmpleMemo(const Element&, const Model&, std::uint64_t, Blocuri&, API_ElementMemo&) {}

    // A wall made shorter keeps every opening it holds within its ends (to a tenth of a millimetre), as the
    // openings' own check asks; its openings are looked for only then, so a change that keeps the length costs
    // nothing more.
    static GSErrCode Verifica(const Model& model, const Element& tinta) {
        const double lungime = Distanta(tinta.inceput, tinta.capat);
        if (!(tinta.grosime > 0.0) || !(tinta.inaltime > 0.0) || !(lungime > 1e-6)) return api::kParametriGresiti;
        const Element* inainte = model.elemente.Gaseste(tinta.guid);
        if (inainte == nullptr || !(lungime < Distanta(inainte->inceput, inainte->capat))) return NoError;
        for (const Element& gol : model.elemente) {
            if (gol.proprietar != tinta.guid || (gol.tip != TipElement::Usa && gol.tip != TipElement::Fereastra))
                continue;
            if (gol.distanta + gol.latime / 2.0 > lungime + 1e-4) return api::kParametriGresiti;
        }
        return NoError;
    }

    // In the plan: its body, a band of its thickness (5 cm at least) beside its reference line as its location says.
    static void DeseneazaInPlan(const DesenInPlan& desen, const Element& perete) {
        if (desen.strat != StratPlan::Pereti) return;
        const AxaPerete axa = AxaPeretelui(perete);
        if (axa.lungime <= 0.0) return;
        desen.pictor.Poligon(DreptunghiPePerete(perete, 0.0, axa.lungime, std::max(perete.grosime, 0.05)),
                             desen.Culoarea({0.25, 0.25, 0.25}), std::nullopt);
    }

    static void PuncteInPlan(const Element& perete, std::vector<Punct>& puncte) {
        puncte.push_back(perete.inceput);
        puncte.push_back(perete.capat);
    }

    // Its box holds its body, which lies beside its reference line as the line's location says; a wall of no
    // length has none, and its ends stand for it.
    static void Cutie(const Model&, const Element& perete, double, std::vector<Punct>& puncte, API_Box3D&) {
        const std::vector<Punct> corp = ConturulPeretelui(perete);
        if (corp.empty())
            CapeteleInCutie(perete, puncte);
        else
            puncte.insert(puncte.end(), corp.begin(), corp.end());
    }

    // Its doors and windows are those that stand in it (GoluriInPereti.hpp).
    static void Cantitati(const Masurare& masurare, const Element& perete, const API_QuantitiesMask& masca,
                          API_ElementQuantity& q) {
        const double h = perete.inaltime;
        const double l = Distanta(perete.inceput, perete.capat);
        const SumeGoluri goluri = masurare.goluri.AlePeretelui(perete.guid);
        PuneCantitatile(perete, masca,
                        {{APIQ_WallLength, "lungime_m", l, &q.wall.length},
                         {APIQ_WallSurface1, "fata1_m2", l * h, &q.wall.surface1},
                         {APIQ_WallSurface2, "fata2_m2", l * h, &q.wall.surface2},
                         {APIQ_WallDoorsSurf, "usi_m2", goluri.usi_m2, &q.wall.doorsSurf},
                         {APIQ_WallWindowsSurf, "ferestre_m2", goluri.ferestre_m2, &q.wall.windowsSurf},
                         {APIQ_WallVolume, "volum_m3", l * perete.grosime * h, &q.wall.volume}});
    }

    // Its layers show its length by its thickness.
    static std::optional<VolumSiArie> Straturi(const Element& perete, const API_ElementQuantity& q) {
        return VolumSiArie{q.wall.volume, q.wall.length * perete.grosime};
    }

    static constexpr bool kDesen = false;

    // Mirrored, its body goes to the mirrored side of its line: it flips.
    static void Editeaza(const Editare& editare, Element& perete) {
        EditeazaCapetele(editare, perete);
        if (editare.oglinda) {
            CampuriPerete& c = perete.tipizate.Ale<CampuriPerete>();
            c.flip_pune(!c.flip_citit());
        }
        EditeazaConturulSiBaza(editare, perete);
    }

    // In 3D: the plan's band (its body) risen from its story's level by its height (10 cm at least), its sides
    // shaded by their direction, then its top.
    static void DeseneazaIn3D(const DesenIn3D& desen, const Element& perete) {
        const AxaPerete axa = AxaPeretelui(perete);
        if (!(axa.lungime > 0)) return;
        const Culoare c = desen.Culoarea({0.93, 0.91, 0.86});
        const auto p = DreptunghiPePerete(perete, 0, axa.lungime, std::max(perete.grosime, 0.05));
        const double z0 = desen.nivel, z1 = desen.nivel + std::max(perete.inaltime, 0.1);
        for (std::size_t i = 0; i < 4; ++i) {
            const Punct& a = p[i];
            const Punct& b = p[(i + 1) % 4];
            const double umbra = 0.75 + 0.25 * std::abs(std::sin(std::atan2(b.y - a.y, b.x - a.x)));
            desen.pictor.Fata({{a.x, a.y, z0}, {b.x, b.y, z0}, {b.x, b.y, z1}, {a.x, a.y, z1}},
                              {c.r * umbra, c.g * umbra, c.b * umbra});
        }
        desen.pictor.Fata({{p[0].x, p[0].y, z1}, {p[1].x, p[1].y, z1}, {p[2].x, p[2].y, z1}, {p[3].x, p[3].y, z1}}, c);
    }
};

}  // namespace
}  // namespace tipuri

constinit const DescriptorTip kTipPerete = DescriptorDin<tipuri::Perete>();

}  // namespace simulata
