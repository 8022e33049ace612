// The table operation "axe": grid axes (and any lines and texts with them) on a story of the floor plan, inside
// the batch's undo step.
#include "model/CitesteEtajul.hpp"
#include "modelare/documentatie/Desen.hpp"
#include "modelare/motor/TipOperatie.hpp"

namespace modelare {

std::string DescrieAxe(const rapidjson::Value& operatie, Schimbare& schimbare) {
    if (std::string eroare = CitesteEtajul(operatie, schimbare.etaj); !eroare.empty()) return eroare;
    CerereDeDesen cerere;
    if (std::string eroare = CitesteCerereaDeDesen(operatie, cerere); !eroare.empty()) return eroare;
    if (cerere.axe.empty()) return R"(dai `axe`: [{"x1", "y1", "x2", "y2", "eticheta"}, ...])";
    schimbare.descriere = "Axe pe etajul " + std::to_string(schimbare.etaj) + ": " + RezumaDesenul(cerere) +
                          " (linie de ax, bulină 8 mm pe hârtie, eticheta)";
    return {};
}

std::string ExecutaAxe(const rapidjson::Value& operatie, Schimbare& schimbare) {
    if (std::string eroare = CitesteEtajul(operatie, schimbare.etaj); !eroare.empty()) return eroare;
    CerereDeDesen cerere;
    if (std::string eroare = CitesteCerereaDeDesen(operatie, cerere); !eroare.empty()) return eroare;
    return DeseneazaCererea(cerere, schimbare.etaj, schimbare);
}

}  // namespace modelare
