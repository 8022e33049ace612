#include "modelare/noi/Pereti.hpp"

#include <cmath>
#include <cstddef>
#include <limits>
#include <string>
#include <tuple>

#include "Api/ApelModificari.hpp"
#include "Api/Atribute.hpp"
#include "json/CitireOperatie.hpp"
#include "modelare/ajutoare/contururi/CalculeazaAriaCuSemn.hpp"
#include "model/CitesteEtajul.hpp"
#include "json/CitestePuncte.hpp"
#include "model/ExplicaRefuzul.hpp"
#include "model/FormateazaNumar.hpp"
#include "setari/CiteazaText.hpp"
#include "setari/atribute/ListeazaAtributele.hpp"
#include "setari/atribute/NumeNouSauExistent.hpp"
#include "setari/atribute/NumeCreate.hpp"

namespace modelare {

namespace {

std::size_t NumarulPeretilor(const ParametriPereti& p) {
    return p.inchis ? p.puncte.size() : p.puncte.size() - 1;
}

const API_Coord& Capatul(const ParametriPereti& p, std::size_t k) { return p.puncte[(k + 1) % p.puncte.size()]; }

double Lungimea(const API_Coord& a, const API_Coord& b) { return std::hypot(b.x - a.x, b.y - a.y); }

const char* FrazaAlinierii(const std::string& aliniere) {
    if (aliniere == "interior") return "linia = fața interioară";
    if (aliniere == "exterior") return "linia = fața exterioară";
    if (aliniere == "stanga") return "corpul la stânga liniei";
    if (aliniere == "dreapta") return "corpul la dreapta liniei";
    return "pe ax";
}

// The host's reference-line location for the body's side, as the sentence announces it: 0 (the outside face on
// the line) puts an unflipped body right of the drawing direction, 1 centres it, 2 (the inside face on the line)
// puts it left. A contour's inside face is its drawn line with the body outwards, whichever way it turns: right
// of a counter-clockwise line, left of a clockwise one; its outside face the other way.
short LiniaDeReferinta(const ParametriPereti& p) {
    if (p.aliniere == "ax") return 1;
    if (p.aliniere == "stanga") return 2;
    if (p.aliniere == "dreapta") return 0;
    const bool trigonometric = CalculeazaAriaCuSemn(p.puncte) > 0.0;
    const bool corpul_la_dreapta = (p.aliniere == "interior") == trigonometric;
    return corpul_la_dreapta ? 0 : 2;
}

}  // namespace

std::string CitestePereti(const rapidjson::Value& operatie, ParametriPereti& p) {
    p = ParametriPereti{};
    if (std::string eroare = CitestePuncte(operatie, "puncte", 2, p.puncte); !eroare.empty()) return eroare;
    comenzi::CitireOperatie citire(operatie);
    bool inchis_dat = false;
    citire.Bool("inchis", p.inchis, &inchis_dat);
    if (!inchis_dat) p.inchis = p.puncte.size() >= 3;
    if (p.inchis && p.puncte.size() < 3) return "un contur închis cere cel puțin 3 puncte";
    p.aliniere = p.inchis ? "interior" : "ax";
    if (p.inchis)
        citire.Cuvant("aliniere", p.aliniere, {"interior", "exterior", "ax"},
                      "la contur închis, `aliniere` e interior (linia e fața interioară), exterior sau ax");
    else
        citire.Cuvant("aliniere", p.aliniere, {"ax", "stanga", "dreapta"},
                      "la polilinie, `aliniere` e ax, stanga sau dreapta (față de sensul desenului)");
    // A size in metres above 0: the closest double to 0 above it is its lower bound.
    constexpr double kPesteZero = std::numeric_limits<double>::denorm_min();
    citire.NumarDat("grosime", p.grosime, kPesteZero, 3.0, "`grosime` e în metri")
        .NumarDat("inaltime", p.inaltime, kPesteZero, 50.0, "`inaltime` e în metri");
    citire.Etaj("etaj", p.etaj_cerut);
    if (!citire.NumeDeCautat("compozit", p.compozit).NumeDeCautat("material", p.material).Refuz().empty())
        return citire.Refuz();
    return {};
}

std::string RezolvaPereti(ParametriPereti& p) {
    // The names are looked up first, each the project has or an earlier operation of the request makes: one
    // holding hidden characters is refused for them, whatever else is given.
    setari::NumeHotarat compozit, material;
    for (auto [nume, tip, membru, hotarat] : {std::tuple{&p.compozit, API_CompWallID, "compozit", &compozit},
                                              std::tuple{&p.material, API_BuildingMaterialID, "material", &material}})
        if (!nume->empty())
            if (std::string refuz = setari::HotarasteNumele(tip, membru, *nume, setari::ScopulNumelui::Cauta, *hotarat);
                !refuz.empty())
                return refuz;
    if (!p.compozit.empty() && !p.material.empty()) return "dai `compozit` SAU `material`, nu amândouă";
    if (!p.compozit.empty() && !compozit.Exista()) return "nu există compozitul " + setari::CiteazaText(p.compozit);
    if (!p.material.empty() && !material.Exista()) return "nu există materialul " + setari::CiteazaText(p.material);
    for (std::size_t k = 0; k < NumarulPeretilor(p); ++k)
        if (Lungimea(p.puncte[k], Capatul(p, k)) < 0.01)
            return "două puncte consecutive sunt prea aproape (latura " + std::to_string(k + 1) + ")";
    return CitesteEtajul(p.etaj_cerut, p.etaj);
}

std::string DescriePereti(const rapidjson::Value& operatie, Schimbare& schimbare) {
    ParametriPereti p;
    if (std::string eroare = CitestePereti(operatie, p); !eroare.empty()) return eroare;
    if (std::string eroare = RezolvaPereti(p); !eroare.empty()) return eroare;
    const std::size_t pereti = NumarulPeretilor(p);
    double lungime = 0.0;
    for (std::size_t k = 0; k < pereti; ++k) lungime += Lungimea(p.puncte[k], Capatul(p, k));
    schimbare.etaj = p.etaj;
    std::string& d = schimbare.descriere;
    d = std::to_string(pereti) + " pereți " + (p.inchis ? "pe contur închis" : "pe polilinie") + ", etajul " +
        std::to_string(p.etaj) + ", " + FormateazaNumar(lungime) + " m, " + FrazaAlinierii(p.aliniere);
    if (p.grosime > 0.0) d += ", grosime " + FormateazaNumar(p.grosime) + " m";
    if (p.inaltime > 0.0) d += ", înălțime " + FormateazaNumar(p.inaltime) + " m";
    if (!p.compozit.empty()) d += ", compozit " + setari::CiteazaText(p.compozit);
    if (!p.material.empty()) d += ", material " + setari::CiteazaText(p.material);
    return {};
}

std::string ExecutaPereti(const rapidjson::Value& operatie, Schimbare& schimbare) {
    ParametriPereti p;
    if (std::string eroare = CitestePereti(operatie, p); !eroare.empty()) return eroare;
    if (std::string eroare = RezolvaPereti(p); !eroare.empty()) return eroare;
    API_Element implicit;
    implicit.header.typeID = API_WallID;
    if (const GSErrCode cod = api::ElementImplicit(&implicit, nullptr); cod != NoError)
        return "setările implicite ale peretelui nu se pot citi (" + std::to_string(cod) + ")";
    API_WallType& w = implicit.wall;
    implicit.header.floorInd = p.etaj;
    if (p.grosime > 0.0) w.thickness = w.thickness1 = p.grosime;
    if (p.inaltime > 0.0) {
        w.height = p.inaltime;
        w.relativeTopStory = 0;  // no link to a story above, so that the height holds
    }
    // A name the describe step accepted but the project still lacks (its creation failed) is passed over.
    API_Attribute atribut;
    if (!p.compozit.empty() && setari::GasesteAtributulNumit(API_CompWallID, p.compozit, atribut)) {
        w.modelElemStructureType = API_CompositeStructure;
        w.composite = atribut.header.index;
    } else if (!p.material.empty() && setari::GasesteAtributulNumit(API_BuildingMaterialID, p.material, atribut)) {
        w.modelElemStructureType = API_BasicStructure;
        w.buildingMaterial = atribut.header.index;
    } else if (p.grosime > 0.0 && w.modelElemStructureType == API_CompositeStructure) {
        // A composite decides its own thickness: the given one needs a basic structure.
        w.modelElemStructureType = API_BasicStructure;
        schimbare.atentie = "pereții au structură simplă (materialul uneltei), ca să aibă grosimea cerută";
    }
    w.referenceLineLocation = LiniaDeReferinta(p);
    w.offset = 0.0;  // drawn on the line: the location alone places the body
    w.flipped = false;  // a flipped tool would put every body on the other side

    std::size_t refuzati = 0;
    GSErrCode ultimul_cod = NoError;
    for (std::size_t k = 0; k < NumarulPeretilor(p); ++k) {
        API_Element perete = implicit;
        perete.wall.begC = p.puncte[k];
        perete.wall.endC = Capatul(p, k);
        if (const GSErrCode cod = api::CreeazaElementul(&perete, nullptr); cod != NoError) {
            ++refuzati;
            ultimul_cod = cod;
            continue;
        }
        schimbare.noi.push_back(perete.header.guid);
    }
    if (schimbare.noi.empty()) return ExplicaRefuzul(ultimul_cod);
    if (refuzati > 0) {
        if (!schimbare.atentie.empty()) schimbare.atentie += "; ";
        schimbare.atentie += std::to_string(refuzati) + " pereți refuzați (cod " + std::to_string(ultimul_cod) + ")";
    }
    return {};
}

}  // namespace modelare
