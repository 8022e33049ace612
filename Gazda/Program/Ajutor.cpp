#include "Ajutor.hpp"

namespace program {

const char kAjutor[] =
    R"(kervo-gazda: gazda simulata a add-on-ului KERVO.

Pornire:
  kervo-gazda --addon <KERVO.apx> [--proiect <fisier.pln>] [--scenariu <fisier>]
  kervo-gazda --ajutor

Gazda incarca add-on-ul, ii cheama CheckEnvironment, RegisterInterface si Initialize, deschide proiectul
(sau face unul nou), apoi ruleaza scenariul; fara scenariu citeste aceleasi comenzi din terminal. La sfarsit
iese (evenimentul de iesire, FreeData, descarcarea add-on-ului). Jurnalul add-on-ului (KERVO/kervo-addon.log
in dosarul datelor locale) se afiseaza pe masura ce creste.

Scenariul: o comanda pe rand; randurile goale si cele care incep cu # nu conteaza. Caile relative se iau
din dosarul scenariului.
  deschide <fisier.pln>             deschide proiectul (inchide intai proiectul deschis)
  nou [resetat]                     proiect nou
  inchide                           inchide proiectul
  meniu <rand>                      alege randul din meniul add-on-ului (de la 1)
  raspuns <buton>                   raspunsul urmatoarei alerte (1, 2 sau 3); fara el, primul buton
  asteapta <secunde>                ruleaza bucla gazdei atata timp
  asteapta-jurnal <text> <secunde>  ruleaza bucla pana apare textul in jurnal, dupa ultimul text gasit asa
  anuleaza                          Undo: anuleaza ultimul pas
  salveaza <fisier.pln>             salveaza proiectul in fisier
  arata-meniul                      afiseaza randurile meniului add-on-ului
  iesire                            iese din gazda

Codul de iesire: 0 cand totul a mers; 1 cand un pas al scenariului a esuat sau add-on-ul a incalcat
regulile gazdei (apeluri din alt fir, blocuri de memorie neeliberate); 2 cand gazda nu a putut porni.
)";

}  // namespace program
