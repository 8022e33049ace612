// "desparte_incapere": one room split in two by a new straight wall parallel to a plan axis, and two automatic
// rooms made on either side of it.
#include <string>
#include <string_view>
#include <vector>

#include "Api/ApelModificari.hpp"
#include "json/CitireOperatie.hpp"
#include "model/CitesteEtajul.hpp"
#include "model/ExplicaRefuzul.hpp"
#include "model/FormateazaNumar.hpp"
#include "modelare/incaperi/IncaperileEtajului.hpp"
#include "modelare/motor/TipOperatie.hpp"
#include "setari/CiteazaText.hpp"

namespace modelare {

struct ParametriDesparteIncapere {
    short etaj = 0;
    IncapereCitita incapere;
    bool vertical = true;
    double la = 0.0;
    double grosime = 0.125;
    double xMin = 1e30, yMin = 1e30, xMax = -1e30, yMax = -1e30;
    std::string nume1, nume2;
};

namespace {

// What the operation says, read before the host is asked for the story and the room; checked after them, in the
// order the keys are checked (`la`'s bounds are the room's).
struct CerereDesparteIncapere {
    std::string incapere;
    std::string refuz_incapere;  // "" or the refusal of `incapere` as a name, given before any other
    std::string perete;
    bool cu_la = false, la_numar = false;  // `la` there and not null; a finite number
    double la = 0.0;
    bool cu_proportie = false, proportie_numar = false;
    double proportie = 0.5;
    bool cu_grosime = false, grosime_numar = false;
    double grosime = 0.125;
    std::vector<std::string> nume;
    std::string refuz_nume;  // "" or the refusal of `nume`
    citire::NumarDeEtaj etaj;  // the story as given
};

CerereDesparteIncapere CitesteCerereaDesparte(const rapidjson::Value& operatie) {
    CerereDesparteIncapere c;
    c.refuz_incapere = comenzi::CitireOperatie(operatie).NumeOptional("incapere", c.incapere).Refuz();
    comenzi::CitireOperatie numere(operatie);
    c.perete = numere.TextSauGol("perete");
    c.cu_la = numere.Are("la");
    c.cu_proportie = numere.Are("proportie");
    c.cu_grosime = numere.Are("grosime");
    numere.NumarOptional("la", c.la, &c.la_numar)
        .NumarOptional("proportie", c.proportie, &c.proportie_numar)
        .NumarOptional("grosime", c.grosime, &c.grosime_numar);
    // More than two is refused; else, read with no sentence for an item, anything but two texts leaves fewer than two
    // and the parts take the room's name (see RegulaListei).
    constexpr std::string_view kPreaMulteNume = "`nume` are cel mult 2 nume, câte unul pentru fiecare parte";
    comenzi::CitireOperatie citire(operatie);
    c.refuz_nume = citire.Nume("nume", c.nume, {.maxim = 2, .prea_multe = kPreaMulteNume}).Refuz();
    comenzi::CitireOperatie(operatie).Etaj("etaj", c.etaj);
    return c;
}

}  // namespace

std::string CitesteDesparteIncapere(const rapidjson::Value& operatie, ParametriDesparteIncapere& p) {
    const CerereDesparteIncapere c = CitesteCerereaDesparte(operatie);
    if (!c.refuz_incapere.empty()) return c.refuz_incapere;
    if (std::string eroare = CitesteEtajul(c.etaj, p.etaj); !eroare.empty()) return eroare;
    if (c.incapere.empty()) return "dai `incapere` (numele sau numărul ei)";
    if (std::string eroare = GasesteIncaperea(p.etaj, c.incapere, p.incapere); !eroare.empty()) return eroare;
    for (const API_Coord& punct : p.incapere.contur) {
        p.xMin = std::min(p.xMin, punct.x), p.yMin = std::min(p.yMin, punct.y);
        p.xMax = std::max(p.xMax, punct.x), p.yMax = std::max(p.yMax, punct.y);
    }
    if (c.perete.empty())
        p.vertical = p.xMax - p.xMin >= p.yMax - p.yMin;
    else if (c.perete == "vertical" || c.perete == "orizontal")
        p.vertical = c.perete == "vertical";
    else
        return "`perete` e vertical (paralel cu axa y) sau orizontal";
    const double lo = p.vertical ? p.xMin : p.yMin, hi = p.vertical ? p.xMax : p.yMax;
    if (c.cu_la) {
        p.la = c.la;
        if (!c.la_numar || !(p.la > lo + 0.5 && p.la < hi - 0.5))
            return std::string("`la` e coordonata peretelui nou (") + (p.vertical ? "x" : "y") + "), între " +
                   FormateazaNumar(lo + 0.5) + " și " + FormateazaNumar(hi - 0.5);
    } else {
        if (c.cu_proportie && (!c.proportie_numar || c.proportie < 0.1 || c.proportie > 0.9))
            return "`proportie` e între 0,1 și 0,9";
        p.la = lo + (hi - lo) * c.proportie;
    }
    p.grosime = c.grosime;
    if (c.cu_grosime && (!c.grosime_numar || p.grosime < 0.05 || p.grosime > 1.0)) return "`grosime` e în metri";
    if (!c.refuz_nume.empty()) return c.refuz_nume;
    if (c.nume.size() == 2) {
        p.nume1 = c.nume[0];
        p.nume2 = c.nume[1];
    } else {
        p.nume1 = p.incapere.nume + " 1";
        p.nume2 = p.incapere.nume + " 2";
    }
    return {};
}

std::string DescrieDesparteIncapere(const rapidjson::Value& operatie, Schimbare& schimbare) {
    ParametriDesparteIncapere p;
    if (std::string eroare = CitesteDesparteIncapere(operatie, p); !eroare.empty()) return eroare;
    schimbare.etaj = p.etaj;
    schimbare.descriere = "Despart " + setari::CiteazaNumele(p.incapere.nume) + " (" + FormateazaNumar(p.incapere.arie) +
                          " m²) cu un perete " + (p.vertical ? "vertical la x = " : "orizontal la y = ") +
                          FormateazaNumar(p.la) + " m (" + FormateazaNumar(p.grosime) + " m): " +
                          setari::CiteazaText(p.nume1) + " și " + setari::CiteazaText(p.nume2) +
                          "; ușa celei de-a doua o pui separat dacă n-are ieșire";
    return {};
}

std::string ExecutaDesparteIncapere(const rapidjson::Value& operatie, Schimbare& schimbare) {
    ParametriDesparteIncapere p;
    if (std::string eroare = CitesteDesparteIncapere(operatie, p); !eroare.empty()) return eroare;
    API_Element perete;
    perete.header.typeID = API_WallID;
    if (const GSErrCode cod = api::ElementImplicit(&perete, nullptr)) return ExplicaRefuzul(cod);
    perete.header.floorInd = p.etaj;
    perete.wall.thickness = perete.wall.thickness1 = p.grosime;
    perete.wall.modelElemStructureType = API_BasicStructure;
    perete.wall.type = APIWtyp_Normal;
    perete.wall.angle = 0.0;
    perete.wall.referenceLineLocation = 1;  // on the wall's axis
    perete.wall.flipped = false;
    perete.wall.offset = 0.0;  // drawn on its axis, no further shift
    perete.wall.begC = p.vertical ? API_Coord{p.la, p.yMin} : API_Coord{p.xMin, p.la};
    perete.wall.endC = p.vertical ? API_Coord{p.la, p.yMax} : API_Coord{p.xMax, p.la};
    if (const GSErrCode cod = api::CreeazaElementul(&perete, nullptr)) return ExplicaRefuzul(cod);
    schimbare.noi.push_back(perete.header.guid);
    const DateleIncaperii date = CitesteDateleIncaperii(p.incapere.guid);
    if (const GSErrCode cod = api::StergeElementele(&p.incapere.guid, 1)) return ExplicaRefuzul(cod);

    const double d = p.grosime / 2.0 + 0.3;
    const double cx = (p.xMin + p.xMax) / 2.0, cy = (p.yMin + p.yMax) / 2.0;
    const API_Coord puncte[2] = {
        p.vertical ? API_Coord{(p.xMin + p.la - d) / 2.0, cy} : API_Coord{cx, (p.yMin + p.la - d) / 2.0},
        p.vertical ? API_Coord{(p.la + d + p.xMax) / 2.0, cy} : API_Coord{cx, (p.la + d + p.yMax) / 2.0}};
    const std::string nume[2] = {p.nume1, p.nume2};
    const std::string numere[2] = {p.incapere.numar.empty() ? "" : p.incapere.numar + "a",
                                   p.incapere.numar.empty() ? "" : p.incapere.numar + "b"};
    std::string nefacute, nepuse;
    int facute = 0;
    for (int i = 0; i < 2; ++i) {
        API_Guid guid;
        if (CreeazaIncapereLaPunct(p.incapere, date, puncte[i], nume[i], numere[i], guid, nepuse) == NoError) {
            schimbare.noi.push_back(guid);
            ++facute;
        } else {
            nefacute += (nefacute.empty() ? "" : ", ") + nume[i];
        }
    }
    if (!nefacute.empty()) schimbare.atentie = "încăperi nefăcute: " + nefacute + " (punctul a căzut pe un perete?)";
    // Neither room could be made: rather than leave the space without a room, the old one comes back as it was.
    if (facute == 0) {
        API_Guid guid;
        if (CreeazaIncapereDinContur(p.incapere, date, guid, nepuse) == NoError) {
            schimbare.noi.push_back(guid);
            schimbare.atentie += "; încăperea " + setari::CiteazaNumele(p.incapere.nume) + " păstrată cu conturul vechi";
        }
    }
    if (!nepuse.empty()) schimbare.atentie += (schimbare.atentie.empty() ? "" : "; ") + nepuse;
    return {};
}

}  // namespace modelare
