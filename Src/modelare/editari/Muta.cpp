/*
 * Moves and turns one element through the host's edit call. The prepare step reads the whole
 * request, looks the element up, and stores its header, offsets, angle and centre in the operation
 * with the sentence describing them. The run works from those stored values alone, so it needs an
 * operation that was prepared first. It drags, then turns, each as a separate host edit on the
 * same one-entry list, and skips whichever is zero.
 */
#include "modelare/editari/Muta.hpp"

#include <cmath>
#include <string_view>
#include <vector>

#include "Api/ApelModificari.hpp"
#include "json/ArataAMetri.hpp"
#include "json/CitireOperatie.hpp"
#include "modelare/ajutoare/texte/ExplicaCodulDeEroare.hpp"
#include "modelare/ajutoare/texte/TexteOperatiei.hpp"
#include "modelare/editari/ElementulPentruEditare.hpp"
#include "modelare/editari/ElementulVizat.hpp"

namespace modelare {

namespace {

constexpr double kPi = 3.141592653589793;

API_Coord3D Punct(double x, double y, double z) {
    API_Coord3D punct;
    punct.x = x, punct.y = y, punct.z = z;
    return punct;
}

// One edit of the host on the element itself (no copy).
GSErrCode Editeaza(std::vector<API_Neig>& lista, API_EditCmdID fel, API_Coord3D origine, API_Coord3D de_la,
                   API_Coord3D pana_la) {
    API_EditPars editare;
    editare.typeID = fel;
    editare.withDelete = 1;
    editare.origC = origine, editare.begC = de_la, editare.endC = pana_la;
    return api::EditeazaElementele(lista.data(), static_cast<std::int32_t>(lista.size()), &editare);
}

// What a "muta" operation says, read whole before the host is asked for the element.
struct CerereDeMutare {
    GuidulVizat guid;
    double dx = 0.0, dy = 0.0, dz = 0.0;  // metres
    double rotire = 0.0;                   // degrees
    double centru_x = 0.0, centru_y = 0.0;  // read only for a turn
};

// "" or the first refusal of the members, told after the element's own.
std::string CitesteCerereaDeMutare(const rapidjson::Value& intrare, CerereDeMutare& c) {
    constexpr std::string_view kDeplasarea = "deplasarea e în metri; peste 1 km e sigur o greșeală";
    c = CerereDeMutare{};
    c.guid = CitesteGuidulVizat(intrare);
    comenzi::CitireOperatie citire(intrare);
    citire.NumarOptional("dx", c.dx, -1000.0, 1000.0, kDeplasarea);
    citire.NumarOptional("dy", c.dy, -1000.0, 1000.0, kDeplasarea);
    citire.NumarOptional("dz", c.dz, -300.0, 300.0, kDeplasarea);
    citire.NumarOptional("rotire_grade", c.rotire);
    // Without a turn the centre is neither required nor read: it stays 0, 0, and a bad centre in
    // the entry is not refused.
    if (!citire.Refuz().empty() || c.rotire == 0.0) return citire.Refuz();
    // The centre's members must be there; a value that is no number counts as 0.
    if (!citire.Are("centru_x") || !citire.Are("centru_y"))
        return "la rotire dai și centrul (centru_x, centru_y, în metri)";
    citire.NumarOptional("centru_x", c.centru_x, -kCoordonataMaxima, kCoordonataMaxima, kNuArataAMetri)
        .NumarOptional("centru_y", c.centru_y, -kCoordonataMaxima, kCoordonataMaxima, kNuArataAMetri);
    return citire.Refuz();
}

}  // namespace

std::string PregatesteMuta(const rapidjson::Value& intrare, Operatie& operatie) {
    CerereDeMutare cerere;
    const std::string refuz = CitesteCerereaDeMutare(intrare, cerere);
    API_Element element;
    if (std::string eroare = CitesteElementulVizat(cerere.guid, operatie, element); !eroare.empty()) return eroare;
    if (!refuz.empty()) return refuz;
    // The run builds its selection record from this header and does not read the element again.
    operatie.antet_element = element.header;
    operatie.dx = cerere.dx, operatie.dy = cerere.dy, operatie.dz = cerere.dz;
    operatie.rotire = cerere.rotire;
    operatie.centru_x = cerere.centru_x, operatie.centru_y = cerere.centru_y;
    // Exact comparison with zero is enough, because an offset the entry leaves out keeps its 0.0
    // default. The run repeats these tests to choose its edits, so both places must agree. An
    // entry that gives only a centre is refused below.
    const bool deplasare = operatie.dx != 0.0 || operatie.dy != 0.0 || operatie.dz != 0.0;
    if (!deplasare && operatie.rotire == 0.0) return "mutarea nu schimbă nimic (dx, dy, dz, rotire_grade sunt 0)";
    operatie.descriere = "Mută elementul " + NumesteScurtElementul(operatie.guid);
    if (deplasare)
        operatie.descriere += " cu (" + FormateazaCuPunct(operatie.dx) + "; " + FormateazaCuPunct(operatie.dy) + "; " +
                              FormateazaCuPunct(operatie.dz) + ") m";
    if (operatie.rotire != 0.0)
        operatie.descriere += ", rotit " + FormateazaCuPunct(operatie.rotire) + "° în jurul (" +
                              FormateazaCuPunct(operatie.centru_x) + "; " + FormateazaCuPunct(operatie.centru_y) + ")";
    return {};
}

std::string ExecutaMuta(Operatie& operatie) {
    std::vector<API_Neig> lista(1);
    // Filled once and used by both edits; a failure here returns before either edit is asked for.
    if (const GSErrCode cod = PregatesteElementulPentruEditare(operatie.antet_element, lista.front()); cod != NoError)
        return "elementul nu se poate muta (" + ExplicaCodulDeEroare(cod) + ")";
    if (operatie.dx != 0.0 || operatie.dy != 0.0 || operatie.dz != 0.0) {
        // With the origin and start point at zero, the end point is the displacement itself: dx 2,
        // dy 0, dz 0.5 drags from (0, 0, 0) to (2, 0, 0.5). An error returns before the turn.
        const GSErrCode cod = Editeaza(lista, APIEdit_Drag, Punct(0.0, 0.0, 0.0), Punct(0.0, 0.0, 0.0),
                                       Punct(operatie.dx, operatie.dy, operatie.dz));
        if (cod != NoError) return ExplicaCodulDeEroare(cod);
    }
    if (operatie.rotire != 0.0) {
        // About the given centre in model coordinates, after the move.
        const double a = operatie.rotire * kPi / 180.0;
        const double cx = operatie.centru_x, cy = operatie.centru_y;
        // The angle is given by two points one metre from the centre: the start lies along +x, the
        // end at the angle from it. For 90 degrees about (2, 3) they are (3, 3) and (2, 4), a
        // counterclockwise quarter turn in plan. The drag does not shift the centre: an element
        // moved from (0, 0) by dx 5 turns about its new place only when the centre is given as (5,
        // 0).
        const GSErrCode cod = Editeaza(lista, APIEdit_Rotate, Punct(cx, cy, 0.0), Punct(cx + 1.0, cy, 0.0),
                                       Punct(cx + std::cos(a), cy + std::sin(a), 0.0));
        if (cod != NoError) return ExplicaCodulDeEroare(cod);
    }
    return {};
}

}  // namespace modelare
