// "dimensiuni": a wall's thickness and height, a column's height, a slab's thickness.
#include "Api/ApelElementeDetalii.hpp"
#include "Api/ApelModificari.hpp"
#include "json/CitireOperatie.hpp"
#include "modelare/ajutoare/texte/ExplicaCodulDeEroare.hpp"
#include "modelare/ajutoare/texte/TexteOperatiei.hpp"
#include "modelare/editari/Editari.hpp"
#include "modelare/editari/ElementulVizat.hpp"

namespace modelare {

namespace {

// What a "dimensiuni" operation says, read whole before the host is asked for the element.
struct CerereDeDimensiuni {
    GuidulVizat guid;
    bool are_grosime = false, are_inaltime = false;  // a finite number given
    double grosime = 0.0, inaltime = 0.0;             // metres; 0 when not given
};

// Refuses nothing itself; PregatesteDimensiuni judges the values once the element is known, so
// that a refusal about the element comes first.
CerereDeDimensiuni CitesteCerereaDeDimensiuni(const rapidjson::Value& intrare) {
    CerereDeDimensiuni c;
    c.guid = CitesteGuidulVizat(intrare);
    comenzi::CitireOperatie(intrare)
        .NumarOptional("grosime", c.grosime, &c.are_grosime)
        .NumarOptional("inaltime", c.inaltime, &c.are_inaltime);
    return c;
}

}  // namespace

std::string PregatesteDimensiuni(const rapidjson::Value& intrare, Operatie& operatie) {
    const CerereDeDimensiuni cerere = CitesteCerereaDeDimensiuni(intrare);
    API_Element element;
    if (std::string eroare = CitesteElementulVizat(cerere.guid, operatie, element); !eroare.empty()) return eroare;
    operatie.fel_element = static_cast<std::uint32_t>(element.header.typeID);
    const bool are_grosime = cerere.are_grosime, are_inaltime = cerere.are_inaltime;
    // A size not given is stored as 0, and ExecutaDimensiuni relies on that to tell which of a
    // wall's sizes to change.
    operatie.grosime = cerere.grosime;
    operatie.inaltime = cerere.inaltime;
    if (!are_grosime && !are_inaltime) return "la dimensiuni dai `grosime` și/sau `inaltime` (în metri)";
    // Accepts thickness above 0 up to 5 m and height above 0 up to 100 m, upper limits included.
    // This catches values in other units: 30 meant as centimetres is refused, 0.3 passes. A given
    // 0 is refused too, so 0 in `operatie` can only mean "not given".
    if ((are_grosime && !(operatie.grosime > 0.0 && operatie.grosime <= 5.0)) ||
        (are_inaltime && !(operatie.inaltime > 0.0 && operatie.inaltime <= 100.0)))
        return "grosimea sau înălțimea nu arată a metri";
    const std::string scurt = NumesteScurtElementul(operatie.guid);
    // The descriptions show the element's present size before the new one, so they are right only
    // for the moment of preparation.
    switch (element.header.typeID) {
        case API_WallID:
            operatie.descriere = "Peretele " + scurt + ":";
            if (are_grosime)
                operatie.descriere += " grosime " + FormateazaCuPunct(element.wall.thickness) + " → " +
                                      FormateazaCuPunct(operatie.grosime) + " m";
            if (are_inaltime)
                operatie.descriere += std::string(are_grosime ? "," : "") + " înălțime " +
                                      FormateazaCuPunct(element.wall.height) + " → " +
                                      FormateazaCuPunct(operatie.inaltime) + " m";
            return {};
        case API_ColumnID:
            // With thickness refused here and at least one size required above, the height is
            // certain to be given below. The slab case works the same way the other way round.
            if (are_grosime) return "la stâlp se schimbă doar înălțimea; secțiunea rămâne cum e";
            operatie.descriere = "Stâlpul " + scurt + ": înălțime " + FormateazaCuPunct(element.column.height) +
                                 " → " + FormateazaCuPunct(operatie.inaltime) + " m";
            return {};
        case API_SlabID:
            if (are_inaltime) return "la placă se schimbă doar grosimea";
            operatie.descriere = "Placa " + scurt + ": grosime " + FormateazaCuPunct(element.slab.thickness) + " → " +
                                 FormateazaCuPunct(operatie.grosime) + " m";
            return {};
        default: return "dimensiunile se schimbă doar la pereți, plăci și stâlpi";
    }
}

// Reads the element again by its guid, because `operatie` keeps only the new sizes. It counts on
// PregatesteDimensiuni having checked the type and the ranges.
std::string ExecutaDimensiuni(Operatie& operatie) {
    API_Element element;
    element.header.guid = operatie.guid;
    if (const GSErrCode cod = api::CitesteElementul(&element); cod != NoError) return ExplicaCodulDeEroare(cod);
    // Only the fields marked in the mask are changed; a value set in `element` without its mark
    // would have no effect.
    API_Element masca;
    if (element.header.typeID == API_WallID) {
        // A wall may get one size or both; the one left at 0 is not marked and keeps its value.
        if (operatie.grosime > 0.0) {
            element.wall.thickness = operatie.grosime;
            api::MarcheazaInMasca(masca.wall.thickness);
        }
        if (operatie.inaltime > 0.0) {
            // A top linked to a story would overrule the height.
            element.wall.height = operatie.inaltime;
            element.wall.relativeTopStory = 0;
            api::MarcheazaInMasca(masca.wall.height);
            api::MarcheazaInMasca(masca.wall.relativeTopStory);
        }
    } else if (element.header.typeID == API_SlabID) {
        // Needs no test for 0: for a slab, preparation lets through only a request with a valid
        // thickness.
        element.slab.thickness = operatie.grosime;
        api::MarcheazaInMasca(masca.slab.thickness);
    } else {
        // Only columns reach this branch, since preparation refuses the other types. The link to a
        // top story is cleared together with the height, as for walls.
        element.column.height = operatie.inaltime;
        element.column.relativeTopStory = 0;
        api::MarcheazaInMasca(masca.column.height);
        api::MarcheazaInMasca(masca.column.relativeTopStory);
    }
    // Both sizes of a wall go in this single call, so they are accepted or refused together.
    const GSErrCode cod = api::SchimbaElementul(&element, &masca, nullptr, 0, true);
    return cod == NoError ? std::string() : ExplicaCodulDeEroare(cod);
}

}  // namespace modelare
