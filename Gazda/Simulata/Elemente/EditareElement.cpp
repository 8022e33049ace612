// The edit of one element in place: the parts every kind's descriptor builds its own edit from.
#include "Simulata/Elemente/EditareElement.hpp"

#include <cmath>

#include "Simulata/Elemente/Tipuri/DescriptorTip.hpp"

namespace simulata {

Punct Editare::Aplica(Punct p) const {
    const double c = std::cos(unghi), s = std::sin(unghi);
    const double x = p.x - centru.x, y = p.y - centru.y;
    if (oglinda) return {centru.x + c * x + s * y + dx, centru.y + s * x - c * y + dy};
    return {centru.x + c * x - s * y + dx, centru.y + s * x + c * y + dy};
}

void EditeazaConturulSiBaza(const Editare& editare, Element& element) {
    for (Punct& p : element.contur) p = editare.Aplica(p);
    for (auto& gol : element.goluri)
        for (Punct& p : gol) p = editare.Aplica(p);
    // The drawing's own elements lie in the plan: a move up leaves them as they are.
    if (!Descriptorul(element.tip).desen) element.cota += editare.dz;
}

void EditeazaCapetele(const Editare& editare, Element& element) {
    element.inceput = editare.Aplica(element.inceput);
    element.capat = editare.Aplica(element.capat);
}

void EditeazaPuncte(const Editare& editare, std::optional<Puncte>& puncte) {
    if (puncte)
        for (Punct& p : *puncte) p = editare.Aplica(p);
}

void EditeazaElementul(const Editare& editare, Element& element) {
    Descriptorul(element.tip).editeaza(editare, element);
}

void MutaDeschiderea(const Editare& editare, const Element& perete, Element& deschidere) {
    const double lungime = std::hypot(perete.capat.x - perete.inceput.x, perete.capat.y - perete.inceput.y);
    if (lungime > 0.0)
        deschidere.distanta += (editare.dx * (perete.capat.x - perete.inceput.x) +
                                editare.dy * (perete.capat.y - perete.inceput.y)) / lungime;
    deschidere.parapet += editare.dz;
}

}  // namespace simulata
