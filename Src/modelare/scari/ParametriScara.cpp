/*
 * Turns the JSON of a stair operation into a base line with dimensions, and measures that line.
 * Both readers check their own keys, then share one function for the dimensions; a spiral is
 * reduced to two points and one arc, so the builder handles it like any other line. Each reader
 * returns "" or a refusal, and RezolvaScara must follow before the parameters are used, since it
 * finds the story and reports a fault the spiral reader has put aside.
 */
#include "modelare/scari/ParametriScara.hpp"

#include <cmath>
#include <numbers>
#include <string>
#include <string_view>

#include "json/CitireOperatie.hpp"
#include "modelare/ajutoare/contururi/LiniaSeIntoarce.hpp"
#include "model/CitesteEtajul.hpp"
#include "json/CitestePuncte.hpp"

namespace modelare {

std::string CitesteDimensiunileScarii(const rapidjson::Value& operatie, ParametriScara& p) {
    constexpr std::string_view kContratrepte = "`contratrepte` e numărul de contratrepte (înălțimea / contratreapta)";
    comenzi::CitireOperatie citire(operatie);
    std::int32_t contratrepte = 0;
    bool are_contratrepte = false;
    citire.NumarDat("latime", p.latime, 0.5, 6.0, "`latime` (a rampei) e în metri, între 0,5 și 6")
        .NumarDat("inaltime", p.inaltime, 0.2, 20.0, "`inaltime` (totală a scării) e în metri")
        .NumarDat("treapta", p.treapta, 0.15, 0.5,
                  "`treapta` (lățimea treptei, pe linia de pas) e în metri, între 0,15 și 0,50")
        .IntregDat("contratrepte", contratrepte, kContratrepte, &are_contratrepte);
    // The flag separates a given 0, which is refused, from a missing key, which leaves 0 as "not
    // given". The bounds match the range that the automatic search goes through.
    if (are_contratrepte && (contratrepte < 2 || contratrepte > 200)) citire.Refuza(kContratrepte);
    if (!citire.Refuz().empty()) return citire.Refuz();
    if (are_contratrepte) p.contratrepte = contratrepte;
    comenzi::CitireOperatie(operatie).Etaj("etaj", p.etaj_cerut);
    return {};
}

// The story's refusal comes before the kept one, so a spiral with both faults reports the story.
std::string RezolvaScara(ParametriScara& p) {
    if (std::string eroare = CitesteEtajul(p.etaj_cerut, p.etaj); !eroare.empty()) return eroare;
    return p.refuz;
}

std::string CitesteScaraForma(const rapidjson::Value& operatie, ParametriScara& p) {
    if (std::string eroare = CitestePuncte(operatie, "puncte", 2, p.puncte); !eroare.empty()) return eroare;
    // Writing k + 1 < size() avoids the unsigned wrap that size() - 1 would give on an empty list.
    // Segments are numbered from 1 in the message.
    for (std::size_t k = 0; k + 1 < p.puncte.size(); ++k)
        if (std::hypot(p.puncte[k + 1].x - p.puncte[k].x, p.puncte[k + 1].y - p.puncte[k].y) < 0.3)
            return "latura " + std::to_string(k + 1) + " a liniei scării are sub 0,3 m";
    if (LiniaSeIntoarceSauSeTaie(p.puncte))
        return "linia scării se întoarce sau se taie singură: dă o linie fără întoarceri";
    comenzi::CitireOperatie citire(operatie);
    std::string linia;
    p.cotitura.clear();
    citire.NumeOptional("cotitura", p.cotitura);
    if (!p.cotitura.empty() && p.cotitura != "podest" && p.cotitura != "balansat")
        citire.Refuza("`cotitura` e podest sau balansat (trepte balansate)");
    // A turn needs an inner corner, and a line of two points has none.
    if (!p.cotitura.empty() && p.puncte.size() < 3)
        citire.Refuza("`cotitura` are sens doar cu cel puțin 3 puncte (scară în L sau U)");
    citire.NumeOptional("linia", linia);
    if (!linia.empty() && linia != "ax" && linia != "stanga" && linia != "dreapta")
        citire.Refuza("`linia` e ax (implicit), stanga sau dreapta: unde stă linia dată față de rampă, în sensul urcării");
    if (!citire.Refuz().empty()) return citire.Refuz();
    // Assigned only when given, so that a missing key keeps the default "ax".
    if (!linia.empty()) p.linia = linia;
    return CitesteDimensiunileScarii(operatie, p);
}

std::string CitesteScaraSpirala(const rapidjson::Value& operatie, ParametriScara& p, ParametriSpirala& s) {
    if (std::string eroare = CitestePunct(operatie, "centru", s.centru); !eroare.empty()) return eroare;
    // Without `unghi` the stair would turn a whole circle: its two ends would meet and the flight lie over itself,
    // which the range refuses; so a missing angle is refused with the same sentence.
    constexpr std::string_view kUnghi =
        "`unghi` (cât se rotește scara) e în grade, între 45 și 355: o scară nu se poate suprapune peste "
        "ea în plan; pentru mai mult de o tură se fac două scări (a doua pe etajul următor)";
    comenzi::CitireOperatie citire(operatie);
    std::string sens;
    citire.NumarCerut("raza", s.raza, "`raza` (a liniei de bază, pe axul rampei) e în metri, între 0,4 și 10", 0.4, 10.0)
        .NumarCerut("unghi", s.unghi, kUnghi, 45.0, 355.0)
        .NumarDat("de_la", s.de_la, "`de_la` e unghiul (grade, de la axa x) unde începe scara")
        .NumeOptional("sens", sens);
    if (!sens.empty() && sens != "trigonometric" && sens != "orar")
        citire.Refuza("`sens` e trigonometric (implicit, invers acelor de ceas) sau orar");
    if (!citire.Refuz().empty()) return citire.Refuz();
    if (!sens.empty()) s.orar = sens == "orar";
    if (std::string eroare = CitesteDimensiunileScarii(operatie, p); !eroare.empty()) return eroare;
    // Leaves at least 0.1 m between the inner edge and the centre: radius 1 with width 2 gives 1.0
    // > 0.9 and is refused. A width left to the tool is not checked. The return is "" with no
    // points added; the fault surfaces in RezolvaScara.
    if (p.latime > 0.0 && p.latime * 0.5 > s.raza - 0.1) {
        p.refuz = "rampa e prea lată pentru rază: marginea interioară ar trece de centru";
        return {};
    }
    // The sign carries the direction, negative for clockwise. Centre (0, 0), radius 2, `unghi` 90,
    // `de_la` 0 and clockwise give c = -1.571 and the points (2, 0) and (0, -2).
    const double c = (s.orar ? -1.0 : 1.0) * s.unghi * std::numbers::pi / 180.0;
    const double d = s.de_la * std::numbers::pi / 180.0;
    for (int i = 0; i < 2; ++i)
        p.puncte.push_back({s.centru.x + s.raza * std::cos(i * c + d), s.centru.y + s.raza * std::sin(i * c + d)});
    p.arce = {c};
    return {};
}

// Fewer than two points give 0, and segments beyond the end of `arce` count as straight.
double LungimeaLiniei(const ParametriScara& p) {
    double lungime = 0.0;
    for (std::size_t k = 0; k + 1 < p.puncte.size(); ++k) {
        double l = std::hypot(p.puncte[k + 1].x - p.puncte[k].x, p.puncte[k + 1].y - p.puncte[k].y);
        if (k < p.arce.size() && std::fabs(p.arce[k]) > 1e-9) {
            const double a = std::fabs(p.arce[k]);
            // A chord is 2r sin(a/2) and its arc r a, so the radius cancels out. A quarter turn of
            // radius 2 has a chord of 2.828 and gives 2.828 * 0.785 / 0.707 = 3.142. The threshold
            // above keeps a zero angle from dividing by zero.
            l = l * (a / 2.0) / std::sin(a / 2.0);
        }
        lungime += l;
    }
    return lungime;
}

}  // namespace modelare
