// The table operation "cota": one chain of linear dimensions, static through the points the assistant gives, or
// tied to walls through the ends of their reference lines, which it then follows. Main thread.
#include <cmath>
#include <string>
#include <vector>

#include "jurnal/Jurnal.hpp"
#include "model/ExplicaRefuzul.hpp"
#include "model/FormateazaNumar.hpp"
#include "modelare/cote/CotaLiniara.hpp"
#include "modelare/cote/ParametriLant.hpp"
#include "modelare/motor/TipOperatie.hpp"

namespace modelare {

namespace {

bool AproapeDe(const API_Coord& a, const API_Coord& b) {
    return std::hypot(a.x - b.x, a.y - b.y) <= kAcelasiLocPeCota;
}

// A tied point follows the first wall, in the list's order, whose reference line starts there (node 1), else
// ends there (node 2).
void LeagaPunctul(CotaLiniara& cota, std::size_t i, const API_Coord& p, const std::vector<API_Element>& pereti) {
    for (const API_Element& perete : pereti) {
        if (AproapeDe(perete.wall.begC, p)) return cota.PunctPePerete(i, perete.header.guid, 1, false);
        if (AproapeDe(perete.wall.endC, p)) return cota.PunctPePerete(i, perete.header.guid, 2, false);
    }
}

std::string CuvantulDirectiei(const std::string& directie) {
    if (directie == "x") return "orizontal";
    if (directie == "y") return "vertical";
    return "aliniat";
}

}  // namespace

std::string DescrieCota(const rapidjson::Value& operatie, Schimbare& schimbare) {
    ParametriLant lant;
    if (std::string eroare = PregatesteLantul(operatie, lant); !eroare.empty()) return eroare;
    schimbare.etaj = lant.etaj;
    schimbare.descriere = "Lanț de cote, etajul " + std::to_string(lant.etaj) + ": " +
                          std::to_string(lant.puncte.size()) + " puncte" +
                          (lant.Legat() ? ", legat de " + std::to_string(lant.pereti.size()) + " pereți"
                                        : std::string(" (static)")) +
                          ", " + CuvantulDirectiei(lant.directie) + ", prin (" + FormateazaNumar(lant.pozitie.x) +
                          "; " + FormateazaNumar(lant.pozitie.y) + ")";
    return {};
}

std::string ExecutaCota(const rapidjson::Value& operatie, Schimbare& schimbare) {
    ParametriLant lant;
    if (std::string eroare = PregatesteLantul(operatie, lant); !eroare.empty()) return eroare;
    CotaLiniara cota;
    if (const GSErrCode cod = cota.Incepe(); cod != NoError) return ExplicaRefuzul(cod);
    if (!cota.Pregateste(lant.etaj, !lant.Legat(), lant.pozitie, lant.versor, lant.puncte.size()))
        return "memorie plină";
    for (std::size_t i = 0; i < lant.puncte.size(); ++i) {
        if (lant.Legat())
            LeagaPunctul(cota, i, lant.puncte[i], lant.pereti);
        else
            cota.PunctStatic(i, lant.puncte[i]);
    }
    API_Guid guid;
    if (const GSErrCode cod = cota.Creeaza(guid); cod != NoError) {
        legatura::ScrieInJurnal("modelare: cota refuzata, " + std::to_string(cod) +
                                (lant.Legat() ? " (pe pereti)" : " (statica)"));
        return ExplicaRefuzul(cod);
    }
    schimbare.noi.push_back(guid);
    return {};
}

}  // namespace modelare
