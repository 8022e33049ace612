// The table operation "cota_nivel": a level dimension at each point given, which shows the level the host
// finds there. A point the host refuses is passed over and reported; the operation fails only when none was
// made. Main thread.
#include <string>
#include <vector>

#include "json/CitireOperatie.hpp"
#include "model/ExplicaRefuzul.hpp"
#include "model/CitesteEtajul.hpp"
#include "json/CitestePuncte.hpp"
#include "modelare/cote/PuneCote.hpp"
#include "modelare/motor/TipOperatie.hpp"

namespace modelare {

namespace {

struct CerereDeCoteNivel {
    std::vector<API_Coord> puncte;
    citire::NumarDeEtaj etaj_cerut;
};

// The points and the story as given; the story is looked up after (CitesteEtajul).
std::string CitestePunctele(const rapidjson::Value& operatie, CerereDeCoteNivel& cerere) {
    if (std::string eroare = CitestePuncte(operatie, "puncte", 1, cerere.puncte); !eroare.empty()) return eroare;
    comenzi::CitireOperatie(operatie).Etaj("etaj", cerere.etaj_cerut);
    return {};
}

std::string PregatestePunctele(const rapidjson::Value& operatie, CerereDeCoteNivel& cerere, short& etaj) {
    if (std::string eroare = CitestePunctele(operatie, cerere); !eroare.empty()) return eroare;
    return CitesteEtajul(cerere.etaj_cerut, etaj);
}

}  // namespace

std::string DescrieCotaNivel(const rapidjson::Value& operatie, Schimbare& schimbare) {
    CerereDeCoteNivel cerere;
    if (std::string eroare = PregatestePunctele(operatie, cerere, schimbare.etaj); !eroare.empty()) return eroare;
    const std::vector<API_Coord>& puncte = cerere.puncte;
    schimbare.descriere = std::to_string(puncte.size()) + " cote de nivel pe etajul " + std::to_string(schimbare.etaj) +
                          " (cota o măsoară Archicad: față plăcii sau a elementului de sub punct, altfel nivelul "
                          "etajului)";
    return {};
}

std::string ExecutaCotaNivel(const rapidjson::Value& operatie, Schimbare& schimbare) {
    CerereDeCoteNivel cerere;
    if (std::string eroare = PregatestePunctele(operatie, cerere, schimbare.etaj); !eroare.empty()) return eroare;
    const std::vector<API_Coord>& puncte = cerere.puncte;
    GSErrCode ultimul = NoError;
    for (const API_Coord& punct : puncte) {
        API_Guid guid;
        if (const GSErrCode cod = FaCotaDeNivel(punct, schimbare.etaj, guid); cod != NoError) {
            ultimul = cod;
            continue;
        }
        schimbare.noi.push_back(guid);
    }
    if (schimbare.noi.empty()) return ExplicaRefuzul(ultimul);
    if (schimbare.noi.size() < puncte.size())
        schimbare.atentie = std::to_string(puncte.size() - schimbare.noi.size()) + " cote de nivel refuzate (cod " +
                            std::to_string(ultimul) + ")";
    return {};
}

}  // namespace modelare
