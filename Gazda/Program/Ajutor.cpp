/*
 * Builds the help text from three pieces: a fixed beginning, one entry for each row of the
 * scenario words' table, and a fixed end. The entries are laid out in two columns, the word's form
 * and its explanation, so a word added to the table shows up here without any change.
 */
#include "Ajutor.hpp"

#include <algorithm>
#include <cstddef>

#include "Executant.hpp"

namespace program {

namespace {

// The column where a word's help text starts, after two blanks and the word's form.
constexpr std::size_t kColoanaAjutorului = 36;

// The text starts right after the opening parenthesis, so the help has no blank first line, and it
// ends with a newline, so the first word's entry starts on a line of its own.
constexpr char kInceput[] = R"(kervo-gazda: gazda simulata a add-on-ului KERVO.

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
)";

// The leading newline leaves a blank line after the last word. The exit codes listed here repeat
// the constants in CoduriDeIesire.hpp by hand, so a change to one has to be made in the other.
constexpr char kSfarsit[] = R"(
Un dialog modal joaca pasii dialog-* pregatiti, in ordine, pana se inchide; ce ramane asteapta dialogul
urmator. Fara pasi pregatiti, utilizatorul inchide fereastra. Textul unui camp ascuns (parola, cheia) nu se
afiseaza niciodata, doar lungimea lui.

Randurile [paleta] arata cand o paleta a add-on-ului se face, se arata, se ascunde, se andocheaza, pluteste,
se distruge sau isi incarca pagina. Randurile [pagina] arata ce scrie pagina in window.jurnal (un sir de
texte pe care gazda il goleste cand il citeste; pagina de proba scrie acolo anunturile primite prin
window.kervoAnunt si schimbarile selectiei primite prin window.kervoSelectie) si erorile scripturilor ei.

Variabile de mediu pe care le citeste add-on-ul:
  KERVO_SERVER        adresa serviciului, in locul celui real (http:// doar spre acest calculator);
                      Unelte/ServiciuFals/kervo-serviciu-fals o spune cand porneste
  KERVO_CHEIE_PROBA   cheia de acces folosita impreuna cu KERVO_SERVER, in locul celei din seiful de chei
  KERVO_PORTAL        adresa portalului de la care paleta isi incarca pagina (http:// doar spre acest
                      calculator)
  KERVO_PALETA_AUTO   1: paleta asistentului se deschide singura la primul proiect deschis sau nou

Fisierele se verifica inainte de incarcarea add-on-ului. Codul de iesire:
  0  totul a mers
  1  un pas al scenariului a esuat sau add-on-ul a incalcat regulile gazdei (apeluri din alt fir, blocuri
     de memorie neeliberate, dialoguri nedistruse)
  2  linia de comanda e gresita (optiune necunoscuta, valoare lipsa, fara --addon)
  3  un fisier numit pe linia de comanda nu se poate citi (add-on-ul, proiectul, scenariul, pagina)
  4  proiectul nu e unul pe care gazda il deschide
  5  add-on-ul nu s-a incarcat sau nu a pornit
)";

}  // namespace

std::string Ajutorul() {
    std::string text = kInceput;
    for (const CuvantScenariu& cuvant : Executant::Cuvintele()) {
        // For "deschide <fisier.pln>" the row is 2 + 21 = 23 characters long, so it is padded to
        // 36. A form too long for the column pushes its help text to the right instead of being
        // cut.
        std::string rand = "  " + std::string(cuvant.forma);
        // At least two blanks between the form and its text.
        rand.resize(std::max(kColoanaAjutorului, rand.size() + 2), ' ');
        for (const char c : cuvant.ajutor) {
            rand += c;
            // Continuation lines start at the fixed column, even under a form so long that its
            // first help line starts further right.
            if (c == '\n') rand.append(kColoanaAjutorului, ' ');
        }
        text += rand + "\n";
    }
    return text + kSfarsit;
}

}  // namespace program
