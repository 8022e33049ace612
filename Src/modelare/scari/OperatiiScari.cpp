// The table operations "scara_forma" and "scara_spirala": the describe step checks the keys and writes the
// sentence the user consents to; the run step parses the same JSON again and hands the line to the stair builder.
#include <string>

#include "model/FormateazaNumar.hpp"
#include "modelare/motor/TipOperatie.hpp"
#include "modelare/scari/ParametriScara.hpp"
#include "modelare/scari/PuneScaraPeLinie.hpp"

namespace modelare {

namespace {

// The name follows the number of points alone, not the angles between them: any three-point line
// is called an L.
const char* FormaScarii(std::size_t puncte) {
    if (puncte == 2) return "dreaptă";
    if (puncte == 3) return "în L";
    if (puncte == 4) return "în U";
    return "pe polilinie";
}

// The last return stands for "dreapta": CitesteScaraForma refuses other values, and a missing key
// leaves the default "ax".
const char* LoculLiniei(const std::string& linia) {
    if (linia == "ax") return "pe ax";
    if (linia == "stanga") return "marginea stângă";
    return "marginea dreaptă";
}

}  // namespace

// A non-empty return is the refusal. The story and the sentence are written into `schimbare` only
// after both the parse and the story lookup have passed, so a refused operation leaves it
// untouched.
std::string DescrieScaraForma(const rapidjson::Value& operatie, Schimbare& schimbare) {
    ParametriScara p;
    if (std::string eroare = CitesteScaraForma(operatie, p); !eroare.empty()) return eroare;
    if (std::string eroare = RezolvaScara(p); !eroare.empty()) return eroare;
    schimbare.etaj = p.etaj;
    std::string& d = schimbare.descriere;
    d = std::string("Scară ") + FormaScarii(p.puncte.size()) + ", etajul " + std::to_string(p.etaj) + ", linia de " +
        FormateazaNumar(LungimeaLiniei(p)) + " m (" + LoculLiniei(p.linia) + ")";
    // Zero means the key was not given and the tool's own value applies, so the sentence leaves it
    // out.
    if (p.latime > 0.0) d += ", lățime " + FormateazaNumar(p.latime) + " m";
    if (p.inaltime > 0.0) d += ", înălțime " + FormateazaNumar(p.inaltime) + " m";
    if (p.cotitura == "podest") d += ", cu podest";
    if (p.cotitura == "balansat") d += ", cu trepte balansate";
    d += "; treptele le socotește Archicad din regulile uneltei";
    return {};
}

// Keeps the order of the describe step: RezolvaScara needs the requested story that the parse
// stores in `p`.
std::string ExecutaScaraForma(const rapidjson::Value& operatie, Schimbare& schimbare) {
    ParametriScara p;
    if (std::string eroare = CitesteScaraForma(operatie, p); !eroare.empty()) return eroare;
    if (std::string eroare = RezolvaScara(p); !eroare.empty()) return eroare;
    return PuneScaraPeLinie(p, schimbare);
}

// The sentence takes centre, radius and angle from `s`, since `p` keeps only the computed end
// points and the arc.
std::string DescrieScaraSpirala(const rapidjson::Value& operatie, Schimbare& schimbare) {
    ParametriScara p;
    ParametriSpirala s;
    if (std::string eroare = CitesteScaraSpirala(operatie, p, s); !eroare.empty()) return eroare;
    // Besides the story, this returns the refusal for a flight too wide for its radius, which the
    // parse leaves in `p.refuz` while itself returning "".
    if (std::string eroare = RezolvaScara(p); !eroare.empty()) return eroare;
    schimbare.etaj = p.etaj;
    std::string& d = schimbare.descriere;
    d = "Scară elicoidală, etajul " + std::to_string(p.etaj) + ": centru (" + FormateazaNumar(s.centru.x) + "; " +
        FormateazaNumar(s.centru.y) + "), rază " + FormateazaNumar(s.raza) + " m pe ax, " + FormateazaNumar(s.unghi) +
        "° " + (s.orar ? "în sens orar" : "în sens trigonometric");
    if (p.latime > 0.0) d += ", lățime " + FormateazaNumar(p.latime) + " m";
    if (p.inaltime > 0.0) d += ", înălțime " + FormateazaNumar(p.inaltime) + " m";
    return {};
}

// `s` serves only the parse; the builder needs just the line and arc in `p`. RezolvaScara must
// come first, because a flight too wide leaves `p` with no points at all.
std::string ExecutaScaraSpirala(const rapidjson::Value& operatie, Schimbare& schimbare) {
    ParametriScara p;
    ParametriSpirala s;
    if (std::string eroare = CitesteScaraSpirala(operatie, p, s); !eroare.empty()) return eroare;
    if (std::string eroare = RezolvaScara(p); !eroare.empty()) return eroare;
    return PuneScaraPeLinie(p, schimbare);
}

}  // namespace modelare
