#include "modelare/scari/ParametriScara.hpp"

#include <cmath>
#include <numbers>

#include "json/CitireOperatie.hpp"
#include "json/MembriJson.hpp"
#include "modelare/ajutoare/contururi/LiniaSeIntoarce.hpp"
#include "model/CitesteEtajul.hpp"
#include "json/CitestePuncte.hpp"

namespace modelare {

std::string CitesteDimensiunileScarii(const rapidjson::Value& operatie, ParametriScara& p) {
    comenzi::CitireOperatie citire(operatie);
    citire.NumarDat("latime", p.latime, 0.5, 6.0, "`latime` (a rampei) e în metri, între 0,5 și 6")
        .NumarDat("inaltime", p.inaltime, 0.2, 20.0, "`inaltime` (totală a scării) e în metri")
        .NumarDat("treapta", p.treapta, 0.15, 0.5,
                  "`treapta` (lățimea treptei, pe linia de pas) e în metri, între 0,15 și 0,50");
    if (!citire.Refuz().empty()) return citire.Refuz();
    if (comenzi::AreMembru(operatie, "contratrepte")) {
        std::int32_t n = 0;
        if (!comenzi::IaIntreg(operatie, "contratrepte", n) || n < 2 || n > 200)
            return "`contratrepte` e numărul de contratrepte (înălțimea / contratreapta)";
        p.contratrepte = n;
    }
    return CitesteEtajul(operatie, p.etaj);
}

std::string CitesteScaraForma(const rapidjson::Value& operatie, ParametriScara& p) {
    if (std::string eroare = CitestePuncte(operatie, "puncte", 2, p.puncte); !eroare.empty()) return eroare;
    for (std::size_t k = 0; k + 1 < p.puncte.size(); ++k)
        if (std::hypot(p.puncte[k + 1].x - p.puncte[k].x, p.puncte[k + 1].y - p.puncte[k].y) < 0.3)
            return "latura " + std::to_string(k + 1) + " a liniei scării are sub 0,3 m";
    if (LiniaSeIntoarceSauSeTaie(p.puncte))
        return "linia scării se întoarce sau se taie singură: dă o linie fără întoarceri";
    p.cotitura = comenzi::IaText(operatie, "cotitura");
    if (!p.cotitura.empty()) {
        if (p.cotitura != "podest" && p.cotitura != "balansat") return "`cotitura` e podest sau balansat (trepte balansate)";
        if (p.puncte.size() < 3) return "`cotitura` are sens doar cu cel puțin 3 puncte (scară în L sau U)";
    }
    if (const std::string linia = comenzi::IaText(operatie, "linia"); !linia.empty()) {
        if (linia != "ax" && linia != "stanga" && linia != "dreapta")
            return "`linia` e ax (implicit), stanga sau dreapta: unde stă linia dată față de rampă, în sensul urcării";
        p.linia = linia;
    }
    return CitesteDimensiunileScarii(operatie, p);
}

std::string CitesteScaraSpirala(const rapidjson::Value& operatie, ParametriScara& p, ParametriSpirala& s) {
    if (std::string eroare = CitestePunct(operatie, "centru", s.centru); !eroare.empty()) return eroare;
    if (!comenzi::IaNumar(operatie, "raza", s.raza) || s.raza < 0.4 || s.raza > 10.0)
        return "`raza` (a liniei de bază, pe axul rampei) e în metri, între 0,4 și 10";
    // Without `unghi` the stair would turn a whole circle: its two ends would meet and the flight lie over itself,
    // which the range below refuses; so a missing angle is refused with the same sentence.
    const char* unghi = "`unghi` (cât se rotește scara) e în grade, între 45 și 355: o scară nu se poate suprapune peste "
                        "ea în plan; pentru mai mult de o tură se fac două scări (a doua pe etajul următor)";
    if (!comenzi::IaNumar(operatie, "unghi", s.unghi) || s.unghi < 45.0 || s.unghi > 355.0) return unghi;
    if (comenzi::AreMembru(operatie, "de_la") && !comenzi::IaNumar(operatie, "de_la", s.de_la))
        return "`de_la` e unghiul (grade, de la axa x) unde începe scara";
    if (const std::string sens = comenzi::IaText(operatie, "sens"); !sens.empty()) {
        if (sens != "trigonometric" && sens != "orar") return "`sens` e trigonometric (implicit, invers acelor de ceas) sau orar";
        s.orar = sens == "orar";
    }
    if (std::string eroare = CitesteDimensiunileScarii(operatie, p); !eroare.empty()) return eroare;
    if (p.latime > 0.0 && p.latime * 0.5 > s.raza - 0.1)
        return "rampa e prea lată pentru rază: marginea interioară ar trece de centru";
    const double c = (s.orar ? -1.0 : 1.0) * s.unghi * std::numbers::pi / 180.0;
    const double d = s.de_la * std::numbers::pi / 180.0;
    for (int i = 0; i < 2; ++i)
        p.puncte.push_back({s.centru.x + s.raza * std::cos(i * c + d), s.centru.y + s.raza * std::sin(i * c + d)});
    p.arce = {c};
    return {};
}

double LungimeaLiniei(const ParametriScara& p) {
    double lungime = 0.0;
    for (std::size_t k = 0; k + 1 < p.puncte.size(); ++k) {
        double l = std::hypot(p.puncte[k + 1].x - p.puncte[k].x, p.puncte[k + 1].y - p.puncte[k].y);
        if (k < p.arce.size() && std::fabs(p.arce[k]) > 1e-9) {
            const double a = std::fabs(p.arce[k]);
            l = l * (a / 2.0) / std::sin(a / 2.0);
        }
        lungime += l;
    }
    return lungime;
}

}  // namespace modelare
