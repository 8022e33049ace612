#include "modelare/copieri/OglindesteSiRoteste.hpp"

#include <cmath>

#include "json/MembriJson.hpp"
#include "model/CitesteListaElemente.hpp"
#include "json/ArataAMetri.hpp"
#include "json/CitestePuncte.hpp"
#include "model/ExplicaRefuzul.hpp"
#include "model/FormateazaNumar.hpp"
#include "modelare/copieri/TransformaElementele.hpp"

namespace modelare {

namespace {

std::string PunctulInText(const API_Coord& p) { return "(" + FormateazaNumar(p.x) + "; " + FormateazaNumar(p.y) + ")"; }

// The edit on the list: with copies their GUIDs go into `noi`, else the elements' own.
std::string EditeazaLista(const std::vector<API_Elem_Head>& elemente, const API_EditPars& editare, bool copie,
                          Schimbare& schimbare) {
    const GSErrCode cod = TransformaElementele(elemente, editare, copie ? &schimbare.noi : nullptr);
    if (cod != NoError) return ExplicaRefuzul(cod);
    if (!copie)
        for (const API_Elem_Head& antet : elemente) schimbare.noi.push_back(antet.guid);
    return {};
}

}  // namespace

std::string CitesteOglindeste(const rapidjson::Value& operatie, std::vector<API_Elem_Head>& elemente,
                              std::vector<API_Coord>& axa, bool& copie) {
    if (std::string eroare = CitesteListaElemente(operatie, elemente); !eroare.empty()) return eroare;
    if (const std::string eroare = CitestePuncte(operatie, "axa", 2, axa); eroare == kNuArataAMetri)
        return eroare;
    else if (!eroare.empty())
        return "dai `axa`: [[x1, y1], [x2, y2]] — două puncte ale axei de oglindire";
    if (std::hypot(axa[1].x - axa[0].x, axa[1].y - axa[0].y) < 0.01) return "punctele axei sunt prea aproape";
    copie = false;
    comenzi::IaBool(operatie, "copie", copie);
    return {};
}

std::string CitesteRoteste(const rapidjson::Value& operatie, std::vector<API_Elem_Head>& elemente, double& unghi,
                           API_Coord& centru, bool& copie) {
    if (std::string eroare = CitesteListaElemente(operatie, elemente); !eroare.empty()) return eroare;
    unghi = 0.0;
    if (!comenzi::IaNumar(operatie, "unghi", unghi) || unghi == 0.0 || std::abs(unghi) > 360.0)
        return "dai `unghi` în grade (pozitiv = în sens trigonometric)";
    std::vector<API_Coord> puncte;
    if (const std::string eroare = CitestePuncte(operatie, "centru", 1, puncte); eroare == kNuArataAMetri)
        return eroare;
    else if (!eroare.empty())
        return "dai `centru`: [[x, y]] — punctul în jurul căruia se rotește";
    centru = puncte.front();
    copie = false;
    comenzi::IaBool(operatie, "copie", copie);
    return {};
}

std::string DescrieOglindeste(const rapidjson::Value& operatie, Schimbare& schimbare) {
    std::vector<API_Elem_Head> elemente;
    std::vector<API_Coord> axa;
    bool copie = false;
    if (std::string eroare = CitesteOglindeste(operatie, elemente, axa, copie); !eroare.empty()) return eroare;
    schimbare.etaj = elemente.front().floorInd;
    schimbare.descriere = std::string(copie ? "Copie în oglindă" : "Oglindire") + ": " +
                          RezumaFelurileElementelor(elemente) + ", față de axa " + PunctulInText(axa[0]) + " → " +
                          PunctulInText(axa[1]);
    return {};
}

std::string DescrieRoteste(const rapidjson::Value& operatie, Schimbare& schimbare) {
    std::vector<API_Elem_Head> elemente;
    double unghi = 0.0;
    API_Coord centru;
    bool copie = false;
    if (std::string eroare = CitesteRoteste(operatie, elemente, unghi, centru, copie); !eroare.empty()) return eroare;
    schimbare.etaj = elemente.front().floorInd;
    schimbare.descriere = std::string(copie ? "Copie rotită" : "Rotire") + ": " + RezumaFelurileElementelor(elemente) +
                          ", " + FormateazaNumar(unghi) + "° în jurul " + PunctulInText(centru);
    return {};
}

std::string ExecutaOglindeste(const rapidjson::Value& operatie, Schimbare& schimbare) {
    std::vector<API_Elem_Head> elemente;
    std::vector<API_Coord> axa;
    bool copie = false;
    if (std::string eroare = CitesteOglindeste(operatie, elemente, axa, copie); !eroare.empty()) return eroare;
    return EditeazaLista(elemente, EditareaDin(APIEdit_Mirror, !copie, axa[0].x, axa[0].y, axa[1].x, axa[1].y), copie,
                         schimbare);
}

std::string ExecutaRoteste(const rapidjson::Value& operatie, Schimbare& schimbare) {
    std::vector<API_Elem_Head> elemente;
    double unghi = 0.0;
    API_Coord centru;
    bool copie = false;
    if (std::string eroare = CitesteRoteste(operatie, elemente, unghi, centru, copie); !eroare.empty()) return eroare;
    const double a = unghi * 3.141592653589793 / 180.0;
    API_EditPars editare = EditareaDin(APIEdit_Rotate, !copie, centru.x + 1.0, centru.y, centru.x + std::cos(a),
                                       centru.y + std::sin(a));
    editare.origC.x = centru.x, editare.origC.y = centru.y;
    return EditeazaLista(elemente, editare, copie, schimbare);
}

}  // namespace modelare
