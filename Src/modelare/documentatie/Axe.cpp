// The table operation "axe": grid axes (and any lines and texts with them) on a story of the floor plan, inside
// the batch's undo step.
#include "json/CitireOperatie.hpp"
#include "model/CitesteEtajul.hpp"
#include "modelare/documentatie/Desen.hpp"
#include "modelare/motor/TipOperatie.hpp"

namespace modelare {

namespace {

struct CerereDeAxe {
    CerereDeDesen desen;
    citire::NumarDeEtaj etaj_cerut;
    std::string refuz;  // the drawing's first refusal, told after the story's
};

// The drawing's members and the story as given; "" always, the drawing's refusal kept for after the story's.
std::string CitesteCerereaDeAxe(const rapidjson::Value& operatie, CerereDeAxe& cerere) {
    cerere.refuz = CitesteMembriiDesenului(operatie, cerere.desen);
    comenzi::CitireOperatie(operatie).Etaj("etaj", cerere.etaj_cerut);
    return {};
}

// The story looked up, then the drawing's refusal, then its line type sought and what it draws counted.
std::string RezolvaAxele(const CerereDeAxe& cerere, short& etaj) {
    if (std::string eroare = CitesteEtajul(cerere.etaj_cerut, etaj); !eroare.empty()) return eroare;
    if (!cerere.refuz.empty()) return cerere.refuz;
    return VerificaCerereaDeDesen(cerere.desen);
}

std::string PregatesteAxele(const rapidjson::Value& operatie, CerereDeAxe& cerere, short& etaj) {
    if (std::string eroare = CitesteCerereaDeAxe(operatie, cerere); !eroare.empty()) return eroare;
    return RezolvaAxele(cerere, etaj);
}

}  // namespace

std::string DescrieAxe(const rapidjson::Value& operatie, Schimbare& schimbare) {
    CerereDeAxe axe;
    if (std::string eroare = PregatesteAxele(operatie, axe, schimbare.etaj); !eroare.empty()) return eroare;
    const CerereDeDesen& cerere = axe.desen;
    if (cerere.axe.empty()) return R"(dai `axe`: [{"x1", "y1", "x2", "y2", "eticheta"}, ...])";
    schimbare.descriere = "Axe pe etajul " + std::to_string(schimbare.etaj) + ": " + RezumaDesenul(cerere) +
                          " (linie de ax, bulină 8 mm pe hârtie, eticheta)";
    return {};
}

std::string ExecutaAxe(const rapidjson::Value& operatie, Schimbare& schimbare) {
    CerereDeAxe axe;
    if (std::string eroare = PregatesteAxele(operatie, axe, schimbare.etaj); !eroare.empty()) return eroare;
    const CerereDeDesen& cerere = axe.desen;
    return DeseneazaCererea(cerere, schimbare.etaj, schimbare);
}

}  // namespace modelare
