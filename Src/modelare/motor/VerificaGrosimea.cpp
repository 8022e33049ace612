/*
 * Reads the wall or slab back from the host once it is made and compares its thickness with the
 * one asked for, leaving a warning for the user when they differ.
 */
#include "modelare/motor/VerificaGrosimea.hpp"

#include <cmath>

#include "Api/ApelElementeDetalii.hpp"
#include "modelare/ajutoare/texte/TexteOperatiei.hpp"

namespace modelare {

void VerificaGrosimea(Operatie& operatie) {
    if (operatie.grosime <= 0.0 || operatie.guid.IsNull()) return;
    API_Element element;
    element.header.guid = operatie.guid;
    if (api::CitesteElementul(&element) != NoError) return;
    double grosime = 0.0;
    if (element.header.typeID == API_WallID) {
        grosime = element.wall.thickness;
    } else if (element.header.typeID == API_SlabID) {
        grosime = element.slab.thickness;
    } else {
        return;
    }
    // One millimetre absorbs rounding: 0.3 asked and 0.3005 read stays silent, 0.3 asked and 0.25
    // read warns.
    if (grosime < 0.0 || std::abs(grosime - operatie.grosime) <= 0.001) return;
    operatie.atentie = "grosimea a ieșit " + FormateazaCuPunct(grosime) + " m, nu " +
                       FormateazaCuPunct(operatie.grosime) +
                       " m: unealta folosește o structură compusă (straturi), iar grosimea vine din ea. Spune-i "
                       "omului; o schimbă din setările elementului.";
}

}  // namespace modelare
