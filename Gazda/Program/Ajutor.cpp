#include "Ajutor.hpp"

namespace program {

const char kAjutor[] =
    R"(kervo-gazda: gazda simulata a add-on-ului KERVO.

Pornire:
  kervo-gazda --addon <KERVO.apx> [--proiect <fisier.pln>] [--scenariu <fisier>] [--pagina <fisier.html>]
  kervo-gazda --ajutor

Gazda incarca add-on-ul, ii cheama CheckEnvironment, RegisterInterface si Initialize, deschide proiectul
(sau face unul nou), apoi ruleaza scenariul; fara scenariu citeste aceleasi comenzi din terminal. La sfarsit
iese (evenimentul de iesire, FreeData, descarcarea add-on-ului). Jurnalul add-on-ului (KERVO/kervo-addon.log
in dosarul datelor locale) se afiseaza pe masura ce creste.

Browserul gazdei nu ajunge in retea: fara --pagina paleta asistentului (meniul KERVO, randul 5) arata o
pagina goala. --pagina <fisier.html> serveste fisierul la adresa pe care o incarca paleta (portalul din
KERVO_PORTAL, altfel cel al contului, urmat de /asistent?mod=paleta). Gazda/Proiecte/asistent.html e o
pagina de proba: arata contextul, cere jetonul la cereJetonul() si noteaza ce ii trimite add-on-ul.

Scenariul: o comanda pe rand; randurile goale si cele care incep cu # nu conteaza. Caile relative se iau
din dosarul scenariului.
  deschide <fisier.pln>             deschide proiectul (inchide intai proiectul deschis)
  nou [resetat]                     proiect nou
  inchide                           inchide proiectul
  meniu <rand>                      alege randul din meniul add-on-ului (de la 1)
  raspuns <buton>                   raspunsul urmatoarei alerte (1, 2 sau 3); fara el, primul buton
  raspuns-tarziu <buton> <secunde>  la fel, dar utilizatorul raspunde abia dupa atatea secunde
  renunta-la-deschidere             cand add-on-ul deschide un proiect, utilizatorul renunta la
                                    intrebarea despre salvarea celui vechi (nu se deschide nimic)
  dialog-text <element> <text>      pentru dialogurile care urmeaza: scrie textul in campul <element>
                                    (intre ghilimele pastreaza spatiile de la capete)
  dialog-apasa <element>            pentru dialogurile care urmeaza: apasa butonul <element>
  dialog-inchide                    pentru dialogurile care urmeaza: inchide fereastra (renunta)
  asteapta <secunde>                ruleaza bucla gazdei atata timp
  asteapta-jurnal <text> <secunde>  ruleaza bucla pana apare textul in jurnal, dupa ultimul text gasit asa
  anuleaza                          Undo: anuleaza ultimul pas
  salveaza <fisier.pln>             salveaza proiectul in fisier
  arata-meniul                      afiseaza randurile meniului add-on-ului
  selecteaza <guid> [<guid>...]     utilizatorul selecteaza elementele (in locul selectiei de pana acum)
  deselecteaza                      utilizatorul goleste selectia
  fereastra <fel> [nume]            aduce in fata fereastra: plan, 3d, sectiune, detaliu, plansa sau foaie
  arata-evidentierea                afiseaza elementele evidentiate (marcajele) cu culorile lor
  pagina <javascript>               ruleaza scriptul in pagina paletei aratate, ca un script al paginii, si
                                    afiseaza valoarea lui, de ex. pagina JSON.stringify(KERVO.Context())
  pagina-adresa <adresa>            utilizatorul duce browserul paletei aratate la alta adresa
  iesire                            iese din gazda

Un dialog modal joaca pasii dialog-* pregatiti, in ordine, pana se inchide; ce ramane asteapta dialogul
urmator. Fara pasi pregatiti, utilizatorul inchide fereastra. Textul unui camp ascuns (parola, cheia) nu se
afiseaza niciodata, doar lungimea lui.

Randurile [paleta] arata cand o paleta a add-on-ului se face, se arata, se ascunde, se andocheaza, pluteste,
se distruge sau isi incarca pagina. Randurile [pagina] arata ce scrie pagina in window.jurnal (un sir de
texte pe care gazda il goleste cand il citeste; pagina de proba scrie acolo anunturile primite prin
window.kervoAnunt si schimbarile selectiei primite prin window.kervoSelectie) si erorile scripturilor ei.

Codul de iesire: 0 cand totul a mers; 1 cand un pas al scenariului a esuat sau add-on-ul a incalcat
regulile gazdei (apeluri din alt fir, blocuri de memorie neeliberate, dialoguri nedistruse); 2 cand gazda
nu a putut porni.
)";

}  // namespace program
