// The table operation "axe": grid axes (and any lines and texts with them) on a story of the floor plan, inside
// the batch's undo step.
#include "model/CitesteEtajul.hpp"
#include "modelare/documentatie/Desen.hpp"
#include "modelare/motor/TipOperatie.hpp"

namespace modelare {

namespace {

// The drawing's keys before the host is asked for the story; their refusals after the story's.
std::string CitesteCerereaDeAxe(const rapidjson::Value& operatie, short& etaj, CerereDeDesen& cerere) {
    const std::string eroare_desen = CitesteMembriiDesenului(operatie, cerere);
    if (std::string eroare = CitesteEtajul(operatie, etaj); !eroare.empty()) return eroare;
    if (!eroare_desen.empty()) return eroare_desen;
    return VerificaCerereaDeDesen(cerere);
}

}  // namespace

std::string DescrieAxe(const rapidjson::Value& operatie, Schimbare& schimbare) {
    CerereDeDesen cerere;
    if (std::string eroare = CitesteCerereaDeAxe(operatie, schimbare.etaj, cerere); !eroare.empty()) return eroare;
    if (cerere.axe.empty()) return R"(dai `axe`: [{"x1", "y1", "x2", "y2", "eticheta"}, ...])";
    schimbare.descriere = "Axe pe etajul " + std::to_string(schimbare.etaj) + ": " + RezumaDesenul(cerere) +
                          " (linie de ax, bulină 8 mm pe hârtie, eticheta)";
    return {};
}

std::string ExecutaAxe(const rapidjson::Value& operatie, Schimbare& schimbare) {
    CerereDeDesen cerere;
    if (std::string eroare = CitesteCerereaDeAxe(operatie, schimbare.etaj, cerere); !eroare.empty()) return eroare;
    return DeseneazaCererea(cerere, schimbare.etaj, schimbare);
}

}  // namespace modelare
