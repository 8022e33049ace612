/*
 * Flattens an element's optional drawing fields into a plain DesenPePlansa, leaving the struct's
 * defaults wherever the position, size or link is absent.
 */
#include "Simulata/Documentatie/DesenPePlansa.hpp"

namespace simulata {

DesenPePlansa CitesteDesenul(const Element& element) {
    const CampuriDesen& campuri = element.tipizate.Ale<CampuriDesen>();
    DesenPePlansa desen;
    desen.scara = campuri.scara_citit();
    desen.marire = campuri.marire_citit();
    if (campuri.pozitie) desen.x_mm = campuri.pozitie->x, desen.y_mm = campuri.pozitie->y;
    if (campuri.marime) desen.latime_mm = campuri.marime->x, desen.inaltime_mm = campuri.marime->y;
    // A drawing without a link still returns its scale, magnification and place; `fel` stays 0 and
    // `stearsa` false.
    if (!campuri.legatura) return desen;
    const LegaturaDesen& l = *campuri.legatura;
    desen.fel = l.fel_citit();
    desen.tip_vedere = l.tip_vedere_citit();
    desen.vedere.DinText(l.vedere_citit());
    desen.nume = l.nume_citit();
    desen.numar = l.numar_citit();
    desen.stearsa = l.stearsa_citit();
    return desen;
}

}  // namespace simulata
