/*
 * Turns one JSON entry into the fields of an `Operatie` and into the Romanian sentence that
 * announces the new element. Each preparation works in the same order: geometry first, then the
 * optional sizes, then the story, and the sentence last, since it is built from the stored values.
 * The first refusal returns at once, so fields read before it stay written in `o` while
 * `descriere` is left as it was. Beams, shells and stairs share the line reader; slabs and roofs
 * share the contour reader.
 */
#include "modelare/noi/PregatesteElementeNoi.hpp"

#include <cmath>

#include "json/CitireOperatie.hpp"
#include "modelare/ajutoare/contururi/AriaConturului.hpp"
#include "json/ArataAMetri.hpp"
#include "json/CitesteConturul.hpp"
#include "modelare/ajutoare/gazda/EtajeleOperatiei.hpp"
#include "modelare/ajutoare/texte/TexteOperatiei.hpp"

namespace modelare {

namespace {

}  // namespace

// The reader keeps a refusal through the chained calls, so one check after the four reads is
// enough. Two equal ends pass here; the preparations that call this refuse them afterwards by
// their own minimum length.
std::string CitesteLinia(const rapidjson::Value& operatie, Operatie& o, std::string_view mesaj) {
    comenzi::CitireOperatie citire(operatie);
    citire.NumarCerut("x1", o.x1, mesaj).NumarCerut("y1", o.y1, mesaj);
    citire.NumarCerut("x2", o.x2, mesaj).NumarCerut("y2", o.y2, mesaj);
    if (!citire.Refuz().empty()) return citire.Refuz();
    if (!ArataAMetri(API_Coord{o.x1, o.y1}) || !ArataAMetri(API_Coord{o.x2, o.y2})) return std::string(kNuArataAMetri);
    return {};
}

namespace {

// Length in plan only, in metres: from 0,0 to 3,4 it gives 5.
double Lungimea(const Operatie& o) { return std::hypot(o.x2 - o.x1, o.y2 - o.y1); }

std::string Linia(const Operatie& o) { return NumestePunctul(o.x1, o.y1) + " → " + NumestePunctul(o.x2, o.y2); }

// Reads `o.etaj`, so it has a meaning only after CitesteEtajulOperatiei has filled it.
std::string Etajul(const Operatie& o) { return std::to_string(o.etaj); }

}  // namespace

// The column has a single point, kept in `x1`, `y1`; the second end of the line is not touched.
std::string PregatesteStalp(const rapidjson::Value& operatie, Operatie& o) {
    constexpr std::string_view kPunctul = "la stâlp dai x, y (în metri)";
    comenzi::CitireOperatie punctul(operatie);
    punctul.NumarCerut("x", o.x1, kPunctul).NumarCerut("y", o.y1, kPunctul);
    if (!punctul.Refuz().empty()) return punctul.Refuz();
    if (!ArataAMetri(API_Coord{o.x1, o.y1})) return std::string(kNuArataAMetri);
    // Set before the optional read, so that 0 marks a height not given, which the sentence then
    // leaves out.
    o.inaltime = 0.0;
    comenzi::CitireOperatie citire(operatie);
    citire.NumarOptional("inaltime", o.inaltime, 0.0, 100.0, "înălțimea nu arată a metri");
    if (!citire.Refuz().empty()) return citire.Refuz();
    if (std::string eroare = CitesteEtajulOperatiei(operatie, o.etaj); !eroare.empty()) return eroare;
    o.descriere = "Stâlp nou, etajul " + Etajul(o) + ", în " + NumestePunctul(o.x1, o.y1);
    if (o.inaltime > 0.0) o.descriere += ", înălțime " + FormateazaCuPunct(o.inaltime) + " m";
    return {};
}

std::string PregatesteGrinda(const rapidjson::Value& operatie, Operatie& o) {
    if (std::string eroare = CitesteLinia(operatie, o, "la grindă dai x1, y1, x2, y2 (în metri)"); !eroare.empty())
        return eroare;
    const double lungime = Lungimea(o);
    // Written as a negated range so that a length that is not a number is refused too. A beam from
    // 0,0 to 0.02,0 measures 0.02 m and stops here.
    if (!(lungime >= 0.05 && lungime <= 1000.0))
        return "lungimea grinzii iese " + FormateazaCuPunct(lungime) + " m; verifică coordonatele (sunt în metri)";
    o.nivel = 0.0;
    comenzi::CitireOperatie(operatie).NumarOptional("nivel", o.nivel, &o.are_nivel);
    if (std::string eroare = CitesteEtajulOperatiei(operatie, o.etaj); !eroare.empty()) return eroare;
    o.descriere = "Grindă nouă, etajul " + Etajul(o) + ": " + Linia(o) + ", " + FormateazaCuPunct(lungime) + " m";
    // The flag decides, not the value: a level of 0 is a real one, the story's own, and is
    // announced when given.
    if (o.are_nivel) o.descriere += ", la " + FormateazaCuPunct(o.nivel) + " m față de etaj";
    return {};
}

std::string PregatestePlaca(const rapidjson::Value& operatie, Operatie& o) {
    if (std::string eroare = CitesteConturul(operatie, o.puncte); !eroare.empty()) return eroare;
    const double arie = CalculeazaAriaConturului(o.puncte);
    // Three corners on one line enclose 0 m² and are refused, as is a 0.05 × 0.1 m sliver with its
    // 0.005 m².
    if (arie < 0.01) return "conturul nu are arie (colțurile sunt pe o linie?)";
    o.grosime = 0.0;
    o.nivel = 0.0;
    comenzi::CitireOperatie citire(operatie);
    citire.NumarOptional("grosime", o.grosime, 0.0, 5.0, "grosimea nu arată a metri");
    // The level may be negative, for a slab below its story. It needs `are_nivel` because 0 is a
    // valid level, while a thickness of 0 can itself stand for not given.
    citire.NumarOptional("nivel", o.nivel, -100.0, 100.0, "nivelul (față de etaj) nu arată a metri", &o.are_nivel);
    if (!citire.Refuz().empty()) return citire.Refuz();
    if (std::string eroare = CitesteEtajulOperatiei(operatie, o.etaj); !eroare.empty()) return eroare;
    o.descriere = "Placă nouă, etajul " + Etajul(o) + ": " + std::to_string(o.puncte.size()) + " colțuri, " +
                  FormateazaCuPunct(arie) + " m²";
    if (o.grosime > 0.0) o.descriere += ", grosime " + FormateazaCuPunct(o.grosime) + " m";
    if (o.are_nivel) o.descriere += ", la " + FormateazaCuPunct(o.nivel) + " m față de etaj";
    return {};
}

std::string PregatesteAcoperis(const rapidjson::Value& operatie, Operatie& o) {
    if (std::string eroare = CitesteConturul(operatie, o.puncte); !eroare.empty()) return eroare;
    // `rotire` carries the roof's slope in degrees here. The 30 stays when `panta_grade` is
    // missing, and the sentence states the slope either way.
    o.rotire = 30.0;
    comenzi::CitireOperatie citire(operatie);
    citire.NumarOptional("panta_grade", o.rotire, 1.0, 80.0, "la acoperiș, `panta_grade` între 1 și 80");
    if (!citire.Refuz().empty()) return citire.Refuz();
    if (std::string eroare = CitesteEtajulOperatiei(operatie, o.etaj); !eroare.empty()) return eroare;
    // The area is the contour's in plan, not the sloped surface: 6 × 4 m at 30° is announced as 24
    // m², though the surface itself has about 27.7. The order of the corners matters, since the
    // sentence places the eaves on the side between the first two.
    o.descriere = "Acoperiș plan nou, etajul " + Etajul(o) + ": " + std::to_string(o.puncte.size()) + " colțuri, " +
                  FormateazaCuPunct(CalculeazaAriaConturului(o.puncte)) + " m² în plan, pantă " +
                  FormateazaCuPunct(o.rotire) + "°, streașina pe latura dintre primele două colțuri";
    return {};
}

std::string PregatesteInvelitoare(const rapidjson::Value& operatie, Operatie& o) {
    if (std::string eroare = CitesteLinia(operatie, o, "la învelitoare dai axa: x1, y1, x2, y2 (în metri)");
        !eroare.empty())
        return eroare;
    const double lungime = Lungimea(o);
    // The axis is measured before the width is read, so a bad axis is told first.
    if (!(lungime >= 0.5 && lungime <= 500.0))
        return "lungimea învelitorii iese " + FormateazaCuPunct(lungime) + " m; verifică axa (în metri)";
    // A real default, unlike the stair's 0: the sentence always states the span, so 5 m is
    // announced even when the entry gives none.
    o.latime = 5.0;
    comenzi::CitireOperatie citire(operatie);
    citire.NumarOptional("latime", o.latime, 1.0, 60.0, "la învelitoare, `latime` (deschiderea bolții) între 1 și 60 m");
    if (!citire.Refuz().empty()) return citire.Refuz();
    if (std::string eroare = CitesteEtajulOperatiei(operatie, o.etaj); !eroare.empty()) return eroare;
    o.descriere = "Învelitoare nouă (boltă), etajul " + Etajul(o) + ": axa " + Linia(o) + ", " +
                  FormateazaCuPunct(lungime) + " m, deschidere " + FormateazaCuPunct(o.latime) + " m";
    return {};
}

std::string PregatesteScara(const rapidjson::Value& operatie, Operatie& o) {
    if (std::string eroare =
            CitesteLinia(operatie, o, "la scară dai x1, y1, x2, y2 (linia de bază, pe mijlocul rampei, în metri)");
        !eroare.empty())
        return eroare;
    const double lungime = Lungimea(o);
    if (!(lungime >= 0.5 && lungime <= 50.0))
        return "lungimea scării iese " + FormateazaCuPunct(lungime) + " m; verifică coordonatele (sunt în metri)";
    // 0 marks a width not given, and the sentence then says nothing about it.
    o.latime = 0.0;
    comenzi::CitireOperatie citire(operatie);
    citire.NumarOptional("latime", o.latime, 0.0, 5.0, "lățimea nu arată a metri");
    if (!citire.Refuz().empty()) return citire.Refuz();
    if (std::string eroare = CitesteEtajulOperatiei(operatie, o.etaj); !eroare.empty()) return eroare;
    o.descriere = "Scară nouă, etajul " + Etajul(o) + ": " + Linia(o) + ", " + FormateazaCuPunct(lungime) + " m în plan";
    if (o.latime > 0.0) o.descriere += ", lățime " + FormateazaCuPunct(o.latime) + " m";
    // The number of steps is not known at this point, so the sentence says where they come from
    // instead of giving a count.
    o.descriere += "; treptele le calculează Archicad din setările uneltei Scară";
    return {};
}

}  // namespace modelare
