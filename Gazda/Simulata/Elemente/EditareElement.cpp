// The edit of one element in place, field by field: the model's points and those its kind's fields hold.
#include "Simulata/Elemente/EditareElement.hpp"

#include <cmath>
#include <utility>

#include "Simulata/Elemente/Tipuri/DescriptorTip.hpp"

namespace simulata {

Punct Editare::Aplica(Punct p) const {
    const double c = std::cos(unghi), s = std::sin(unghi);
    const double x = p.x - centru.x, y = p.y - centru.y;
    return {centru.x + c * x - s * y + dx, centru.y + s * x + c * y + dy};
}

namespace {

// An arc's or a circle's angles turn with it; an angle the element does not have stays so.
template <typename C>
void IntoarceUnghiurile(const Editare& editare, C& campuri) {
    if (editare.unghi == 0.0) return;
    for (std::optional<double>* unghi : {&campuri.unghi_inceput, &campuri.unghi_capat})
        if (*unghi) **unghi += editare.unghi;
}

// The typed fields that hold points or directions of the plan: a stair's lines, an arc's angles, a roof's pivot
// line, a dimension's points, a shell's extrusion (whose start rises with the move and whose vector turns with
// the shell); and a beam's level, its height above its story, which stays in the file once it has risen, even
// back to the story's.
void EditeazaTipizate(const Editare& editare, Element& element) {
    const auto puncte = [&](std::optional<Puncte>& linia) {
        if (linia)
            for (Punct& p : *linia) p = editare.Aplica(p);
    };
    switch (element.tip) {
        case TipElement::Scara: {
            CampuriScara& scara = element.tipizate.Ale<CampuriScara>();
            for (std::optional<Puncte>* linia : {&scara.linia_baza, &scara.linia_pasului, &scara.linia_alta})
                puncte(*linia);
            break;
        }
        case TipElement::Arc: IntoarceUnghiurile(editare, element.tipizate.Ale<CampuriArc>()); break;
        case TipElement::Cerc: IntoarceUnghiurile(editare, element.tipizate.Ale<CampuriCerc>()); break;
        case TipElement::Grinda:
            if (editare.dz != 0.0) {
                CampuriGrinda& grinda = element.tipizate.Ale<CampuriGrinda>();
                grinda.nivel = grinda.nivel_citit() + editare.dz;
            }
            break;
        case TipElement::Acoperis: puncte(element.tipizate.Ale<CampuriAcoperis>().pivot); break;
        case TipElement::Cota:
            if (auto& lista = element.tipizate.Ale<CampuriCota>().puncte)
                for (PunctCota& punct : *lista)
                    if (punct.punct) punct.punct = editare.Aplica(*punct.punct);
            break;
        case TipElement::Invelitoare: {
            CampuriInvelitoare& invelitoare = element.tipizate.Ale<CampuriInvelitoare>();
            if (auto& inceput = invelitoare.extrudare_inceput) {
                const Punct p = editare.Aplica({inceput->x, inceput->y});
                *inceput = {p.x, p.y, inceput->z + editare.dz};
            }
            if (auto& vector = invelitoare.extrudare_vector; vector && editare.unghi != 0.0) {
                const Punct p = Editare{{0.0, 0.0}, editare.unghi, 0.0, 0.0, 0.0}.Aplica({vector->x, vector->y});
                vector->x = p.x, vector->y = p.y;
            }
            break;
        }
        default: break;
    }
}

}  // namespace

void EditeazaElementul(const Editare& editare, Element& element) {
    if (element.tip == TipElement::Usa || element.tip == TipElement::Fereastra) return;
    const bool linie = element.tip == TipElement::Perete || element.tip == TipElement::Grinda ||
                       element.tip == TipElement::Linie;
    if (linie) {
        element.inceput = editare.Aplica(element.inceput);
        element.capat = editare.Aplica(element.capat);
    }
    // What stands at one point: columns, objects, lamps, arcs and circles (their centre), texts, labels, levels.
    const bool are_pozitie = element.tip == TipElement::Stalp || element.tip == TipElement::Obiect ||
                             element.tip == TipElement::Lampa || element.tip == TipElement::Arc ||
                             element.tip == TipElement::Cerc || element.tip == TipElement::Text ||
                             element.tip == TipElement::Eticheta || element.tip == TipElement::CotaNivel;
    if (are_pozitie) element.pozitie = editare.Aplica(element.pozitie);
    for (Punct& p : element.contur) p = editare.Aplica(p);
    for (auto& gol : element.goluri)
        for (Punct& p : gol) p = editare.Aplica(p);
    if (element.tip == TipElement::Stalp || element.tip == TipElement::Obiect || element.tip == TipElement::Lampa)
        element.rotire += editare.unghi;
    // The drawing's own elements lie in the plan: a move up leaves them as they are.
    if (element.tip != TipElement::Grinda && !Descriptorul(element.tip).desen) element.cota += editare.dz;
    EditeazaTipizate(editare, element);
}

void MutaDeschiderea(const Editare& editare, const Element& perete, Element& deschidere) {
    const double lungime = std::hypot(perete.capat.x - perete.inceput.x, perete.capat.y - perete.inceput.y);
    if (lungime > 0.0)
        deschidere.distanta += (editare.dx * (perete.capat.x - perete.inceput.x) +
                                editare.dy * (perete.capat.y - perete.inceput.y)) / lungime;
    deschidere.parapet += editare.dz;
}

}  // namespace simulata
