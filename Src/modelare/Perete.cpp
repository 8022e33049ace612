/*
 * Checks a straight wall's JSON and later creates the wall in the host. Preparation stores the end
 * points, sizes and story in the operation and writes its sentence; the run reads only those
 * stored values, so it needs a preparation that returned "". In both steps a non-empty string is
 * the error, while `atentie` carries a warning about a wall that was made.
 */
#include "modelare/Perete.hpp"

#include <cmath>

#include "ApelModificari.hpp"
#include "json/MembriJson.hpp"
#include "modelare/EtajeleOperatiei.hpp"
#include "modelare/ExplicaCodulDeEroare.hpp"
#include "modelare/TexteOperatiei.hpp"

namespace modelare {

std::string PregatestePerete(const rapidjson::Value& operatie, Operatie& o) {
    if (!comenzi::IaNumar(operatie, "x1", o.x1) || !comenzi::IaNumar(operatie, "y1", o.y1) ||
        !comenzi::IaNumar(operatie, "x2", o.x2) || !comenzi::IaNumar(operatie, "y2", o.y2))
        return "la perete dai x1, y1, x2, y2 (în metri)";
    const double lungime = std::hypot(o.x2 - o.x1, o.y2 - o.y1);
    // The negated form also refuses NaN, which fails every comparison. From (0; 0) to (3; 4) the
    // length is 5 m and passes.
    if (!(lungime >= 0.05 && lungime <= 1000.0))
        return "lungimea peretelui iese " + FormateazaCuPunct(lungime) + " m; verifică coordonatele (sunt în metri)";
    // For both sizes 0 means "not given": the sentence leaves the size out and the run keeps the
    // tool's own value.
    o.grosime = CitesteNumarSauImplicit(operatie, "grosime", 0.0);
    o.inaltime = CitesteNumarSauImplicit(operatie, "inaltime", 0.0);
    if (o.grosime < 0.0 || o.grosime > 3.0 || o.inaltime < 0.0 || o.inaltime > 100.0)
        return "grosimea sau înălțimea nu arată a metri";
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
    // The type is set first because it tells the host which tool's defaults to read; the
    // operation's values then overwrite them.
    if (const GSErrCode cod = api::ElementImplicit(&perete, nullptr); cod != NoError)
        return "setările implicite ale peretelui nu se pot citi (" + ExplicaCodulDeEroare(cod) + ")";
    perete.header.floorInd = o.etaj;
    perete.wall.begC = {o.x1, o.y1};
    perete.wall.endC = {o.x2, o.y2};
    if (o.grosime > 0.0) perete.wall.thickness = perete.wall.thickness1 = o.grosime;
    if (o.inaltime > 0.0) {
        perete.wall.height = o.inaltime;
        perete.wall.relativeTopStory = 0;  // no link to a story above, so that the height holds
    }
    // A given thickness needs a basic structure: a composite decides its own thickness.
    const bool comutat = o.grosime > 0.0 && perete.wall.modelElemStructureType == API_CompositeStructure;
    if (comutat) perete.wall.modelElemStructureType = API_BasicStructure;
    GSErrCode cod = api::CreeazaElementul(&perete, nullptr);
    // The host refused the basic structure, so the wall is tried once more with the tool's
    // composite. If that works, no warning is left, since the structure stayed as the tool had it.
    if (cod != NoError && comutat) {
        perete.wall.modelElemStructureType = API_CompositeStructure;
        cod = api::CreeazaElementul(&perete, nullptr);
        if (cod != NoError) return ExplicaCodulDeEroare(cod);
    } else if (cod != NoError) {
        return ExplicaCodulDeEroare(cod);
    } else if (comutat) {
        o.atentie = "peretele are structură simplă (materialul " +
                    NumesteAtributul(API_BuildingMaterialID, perete.wall.buildingMaterial) +
                    "), nu compozitul uneltei, ca să aibă grosimea cerută; compozitul îl pui cu operația `compozit`";
    }
    // Reached only after a successful creation, whose new GUID is taken from the element's header.
    o.guid = perete.header.guid;
    return {};
}

}  // namespace modelare
