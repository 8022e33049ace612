/*
 * Checks a straight wall's entry and later creates the wall, the two steps meeting only in the
 * `Operatie` they share. A thickness or height of 0 there means that the Wall tool's own value
 * stays. Creation starts from the tool's defaults and does not check the values again, so it needs
 * an `Operatie` that preparation accepted.
 */
#include "modelare/noi/Perete.hpp"

#include <cmath>

#include "Api/ApelModificari.hpp"
#include "json/CitireOperatie.hpp"
#include "modelare/ajutoare/gazda/EtajeleOperatiei.hpp"
#include "modelare/ajutoare/texte/ExplicaCodulDeEroare.hpp"
#include "modelare/ajutoare/texte/TexteOperatiei.hpp"
#include "modelare/noi/PregatesteElementeNoi.hpp"

namespace modelare {

std::string PregatestePerete(const rapidjson::Value& operatie, Operatie& o) {
    if (std::string eroare = CitesteLinia(operatie, o, "la perete dai x1, y1, x2, y2 (în metri)"); !eroare.empty())
        return eroare;
    const double lungime = std::hypot(o.x2 - o.x1, o.y2 - o.y1);
    // Written as a negated range so that a NaN length, which fails both comparisons, is refused
    // too. A line from (0, 0) to (3, 4) is 5 m and passes; the same line typed in millimetres
    // gives 5000 and is refused.
    if (!(lungime >= 0.05 && lungime <= 1000.0))
        return "lungimea peretelui iese " + FormateazaCuPunct(lungime) + " m; verifică coordonatele (sunt în metri)";
    constexpr std::string_view kMarimi = "grosimea sau înălțimea nu arată a metri";
    // Cleared first, so that a size missing from the entry reads as not given.
    o.grosime = 0.0;
    o.inaltime = 0.0;
    comenzi::CitireOperatie marimi(operatie);
    marimi.NumarOptional("grosime", o.grosime, 0.0, 3.0, kMarimi);
    marimi.NumarOptional("inaltime", o.inaltime, 0.0, 100.0, kMarimi);
    if (!marimi.Refuz().empty()) return marimi.Refuz();
    if (std::string eroare = CitesteEtajulOperatiei(operatie, o.etaj); !eroare.empty()) return eroare;
    o.descriere = "Perete nou, etajul " + std::to_string(o.etaj) + ": (" + FormateazaCuPunct(o.x1) + "; " +
                  FormateazaCuPunct(o.y1) + ") → (" + FormateazaCuPunct(o.x2) + "; " + FormateazaCuPunct(o.y2) +
                  "), " + FormateazaCuPunct(lungime) + " m";
    if (o.grosime > 0.0) o.descriere += ", grosime " + FormateazaCuPunct(o.grosime) + " m";
    if (o.inaltime > 0.0) o.descriere += ", înălțime " + FormateazaCuPunct(o.inaltime) + " m";
    return {};
}

std::string ExecutaPerete(Operatie& o) {
    API_Element perete;
    perete.header.typeID = API_WallID;
    if (const GSErrCode cod = api::ElementImplicit(&perete, nullptr); cod != NoError)
        return "setările implicite ale peretelui nu se pot citi (" + ExplicaCodulDeEroare(cod) + ")";
    perete.header.floorInd = o.etaj;
    perete.wall.begC = {o.x1, o.y1};
    perete.wall.endC = {o.x2, o.y2};
    // Both thickness fields take the value, so neither keeps the tool's.
    if (o.grosime > 0.0) perete.wall.thickness = perete.wall.thickness1 = o.grosime;
    if (o.inaltime > 0.0) {
        perete.wall.height = o.inaltime;
        perete.wall.relativeTopStory = 0;  // no link to a story above, so that the height holds
    }
    // A given thickness needs a basic structure: a composite decides its own thickness.
    const bool comutat = o.grosime > 0.0 && perete.wall.modelElemStructureType == API_CompositeStructure;
    if (comutat) perete.wall.modelElemStructureType = API_BasicStructure;
    GSErrCode cod = api::CreeazaElementul(&perete, nullptr);
    // When the host refuses the basic structure, the wall is tried once more as the composite it
    // was, and only the second answer is reported.
    if (cod != NoError && comutat) {
        perete.wall.modelElemStructureType = API_CompositeStructure;
        cod = api::CreeazaElementul(&perete, nullptr);
        if (cod != NoError) return ExplicaCodulDeEroare(cod);
    } else if (cod != NoError) {
        return ExplicaCodulDeEroare(cod);
    } else if (comutat) {
        // Reached only when the first attempt succeeded with the structure switched, the case in
        // which the wall differs from the tool's settings unasked.
        o.atentie = "peretele are structură simplă (materialul " +
                    NumesteAtributul(API_BuildingMaterialID, perete.wall.buildingMaterial) +
                    "), nu compozitul uneltei, ca să aibă grosimea cerută; compozitul îl pui cu operația `compozit`";
    }
    // Read only after success: the host has by then put the new wall's GUID in the header.
    o.guid = perete.header.guid;
    return {};
}

}  // namespace modelare
