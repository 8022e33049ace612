#include "modelare/copieri/Multiplica.hpp"

#include <vector>

#include "json/CitireOperatie.hpp"
#include "json/ArataAMetri.hpp"
#include "model/CitesteListaElemente.hpp"
#include "model/ExplicaRefuzul.hpp"
#include "model/FormateazaNumar.hpp"
#include "modelare/copieri/TransformaElementele.hpp"

namespace modelare {

namespace {

struct ParametriMultiplica {
    ElementeNumite numite;               // the elements as named
    std::vector<API_Elem_Head> elemente;  // and as found
    double dx = 0.0, dy = 0.0;
    std::int32_t numar = 0;
};

// Every member as given: "" or the first refusal of the step or the count, told once the elements are found.
std::string CitesteMultiplicarea(const rapidjson::Value& operatie, ParametriMultiplica& p) {
    // A step past a double's range is kept as it is: it does not look like metres.
    bool are_numar = false;
    comenzi::CitireOperatie(operatie).Numar("dx", p.dx).Numar("dy", p.dy).IntregOptional("numar", p.numar, &are_numar);
    p.numite = CitesteElementeleNumite(operatie);
    if (!ArataAMetri(API_Coord{p.dx, p.dy})) return std::string(kNuArataAMetri);
    if (p.dx == 0.0 && p.dy == 0.0) return "la multiplicare dai pasul `dx`/`dy` (metri, între copii)";
    if (!are_numar || p.numar < 1 || p.numar > 100)
        return "`numar` = câte copii, de la 1 la 100";
    return {};
}

// The members read, then the elements looked up: their refusal comes first.
std::string PregatesteMultiplicarea(const rapidjson::Value& operatie, ParametriMultiplica& p) {
    const std::string refuz = CitesteMultiplicarea(operatie, p);
    if (std::string eroare = GasesteElementele(p.numite, p.elemente); !eroare.empty()) return eroare;
    return refuz;
}

}  // namespace

std::string DescrieMultiplica(const rapidjson::Value& operatie, Schimbare& schimbare) {
    ParametriMultiplica p;
    if (std::string eroare = PregatesteMultiplicarea(operatie, p); !eroare.empty()) return eroare;
    schimbare.etaj = p.elemente.front().floorInd;
    const std::string pas = "(" + FormateazaNumar(p.dx) + "; " + FormateazaNumar(p.dy) + ") m";
    schimbare.descriere = std::to_string(p.numar) + " copii ale lui " + RezumaFelurileElementelor(p.elemente) +
                          ", din " + pas + " în " + pas;
    return {};
}

std::string ExecutaMultiplica(const rapidjson::Value& operatie, Schimbare& schimbare) {
    ParametriMultiplica p;
    if (std::string eroare = PregatesteMultiplicarea(operatie, p); !eroare.empty()) return eroare;
    for (std::int32_t i = 1; i <= p.numar; ++i) {
        // Each pass copies the listed elements themselves, so copy i stands at i steps from them.
        const GSErrCode cod =
            TransformaElementele(p.elemente, EditareaDin(APIEdit_Drag, false, 0, 0, i * p.dx, i * p.dy), &schimbare.noi);
        if (cod == NoError) continue;
        if (schimbare.noi.empty()) return ExplicaRefuzul(cod);
        // The copies made stay; the user is told that the row is shorter than asked.
        schimbare.atentie = "făcute " + std::to_string(i - 1) + " din " + std::to_string(p.numar) +
                            " copii; Archicad a refuzat restul (cod " + std::to_string(cod) + ")";
        return {};
    }
    return {};
}

}  // namespace modelare
