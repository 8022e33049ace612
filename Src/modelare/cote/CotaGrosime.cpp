// The table operation "cota_grosime": across each wall, at the middle of its reference line, one dimension tied
// to the wall's two faces, so that it shows the wall's thickness and follows the wall. A wall the host refuses is
// passed over and reported; the operation fails only when none was dimensioned. Main thread.
#include <cmath>
#include <string>
#include <vector>

#include "model/ExplicaRefuzul.hpp"
#include "modelare/cote/CotaLiniara.hpp"
#include "modelare/cote/ParametriLant.hpp"
#include "modelare/motor/TipOperatie.hpp"

namespace modelare {

namespace {

// The nodes of a wall at its two faces, across the middle of its reference line.
constexpr std::int32_t kFataDreapta = 11, kFataStanga = 21;

// One thickness dimension of the wall: 0 and the new GUID, else the host's code.
GSErrCode CoteazaGrosimea(const API_Element& perete, API_Guid& guid) {
    CotaLiniara cota;
    if (const GSErrCode cod = cota.Incepe(); cod != NoError) return cod;
    const API_Coord &a = perete.wall.begC, &b = perete.wall.endC;
    const API_Coord mijloc{(a.x + b.x) / 2.0, (a.y + b.y) / 2.0};
    const API_Coord u = Versorul(b.x - a.x, b.y - a.y);
    if (!cota.Pregateste(perete.header.floorInd, false, mijloc, {-u.y, u.x}, 2)) return api::kFaraMemorie;
    cota.PunctPePerete(0, perete.header.guid, kFataDreapta, true);
    cota.PunctPePerete(1, perete.header.guid, kFataStanga, true);
    return cota.Creeaza(guid);
}

}  // namespace

std::string DescrieCotaGrosime(const rapidjson::Value& operatie, Schimbare& schimbare) {
    std::vector<API_Element> pereti;
    if (std::string eroare = GasestePeretii(CitesteElementeleNumite(operatie), pereti); !eroare.empty()) return eroare;
    schimbare.etaj = pereti.front().header.floorInd;
    schimbare.descriere = "Cote pe grosimea a " + std::to_string(pereti.size()) +
                          " pereți (la mijlocul fiecăruia, legate de ei)";
    return {};
}

std::string ExecutaCotaGrosime(const rapidjson::Value& operatie, Schimbare& schimbare) {
    std::vector<API_Element> pereti;
    if (std::string eroare = GasestePeretii(CitesteElementeleNumite(operatie), pereti); !eroare.empty()) return eroare;
    std::size_t refuzate = 0;
    GSErrCode ultimul = NoError;
    for (const API_Element& perete : pereti) {
        API_Guid guid;
        if (const GSErrCode cod = CoteazaGrosimea(perete, guid); cod != NoError) {
            ++refuzate;
            ultimul = cod;
            continue;
        }
        schimbare.noi.push_back(guid);
    }
    if (schimbare.noi.empty()) return ExplicaRefuzul(ultimul);
    if (refuzate > 0)
        schimbare.atentie = std::to_string(refuzate) + " cote refuzate (cod " + std::to_string(ultimul) + ")";
    return {};
}

}  // namespace modelare
