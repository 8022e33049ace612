// The table operation "cota_nivel": a level dimension at each point given, which shows the level the host
// finds there. A point the host refuses is passed over and reported; the operation fails only when none was
// made. Main thread.
#include <string>
#include <vector>

#include "model/ExplicaRefuzul.hpp"
#include "model/CitesteEtajul.hpp"
#include "json/CitestePuncte.hpp"
#include "modelare/cote/PuneCote.hpp"
#include "modelare/motor/TipOperatie.hpp"

namespace modelare {

namespace {

std::string CitestePunctele(const rapidjson::Value& operatie, std::vector<API_Coord>& puncte, short& etaj) {
    if (std::string eroare = CitestePuncte(operatie, "puncte", 1, puncte); !eroare.empty()) return eroare;
    return CitesteEtajul(operatie, etaj);
}

}  // namespace

std::string DescrieCotaNivel(const rapidjson::Value& operatie, Schimbare& schimbare) {
    std::vector<API_Coord> puncte;
    if (std::string eroare = CitestePunctele(operatie, puncte, schimbare.etaj); !eroare.empty()) return eroare;
    schimbare.descriere = std::to_string(puncte.size()) + " cote de nivel pe etajul " + std::to_string(schimbare.etaj) +
                          " (cota o măsoară Archicad: față plăcii sau a elementului de sub punct, altfel nivelul "
                          "etajului)";
    return {};
}

std::string ExecutaCotaNivel(const rapidjson::Value& operatie, Schimbare& schimbare) {
    std::vector<API_Coord> puncte;
    if (std::string eroare = CitestePunctele(operatie, puncte, schimbare.etaj); !eroare.empty()) return eroare;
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
