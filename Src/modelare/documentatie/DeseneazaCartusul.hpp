#pragma once
// The drawing of a new title-block master: inside its undo step, with the master as the current database, the
// empty Project Info fields filled, the frame round the sheet and, at the lower right, the block of eleven rows
// whose cells show the layout's and the project's data by autotext references. Main thread.
#include <string>
#include <vector>

#include "Api/Ferestre.hpp"
#include "Api/InfoProiect.hpp"
#include "Api/Tipuri.hpp"
#include "modelare/documentatie/ParametriCartus.hpp"

namespace modelare {

// What the step's body works with and what it reports back.
struct DesenCartus {
    const ParametriCartus& parametri;
    const API_DatabaseInfo& master;
    const API_RanduriInfo& autotexte;
    bool deschis = false;         // the master became current (its database or its window)
    std::string umplute, goale;   // Project Info labels written, with a value and blank
    std::string fara_autotext;    // labels of cells whose value this host has no autotext for
    std::vector<API_Guid> desenate;  // the lines and texts made, in the order they were made
};

// The body: 0, or the first host code that stopped the drawing (the general error code when the master could
// not be made current, in which case nothing is drawn). After the first refusal nothing more is made, but every
// cell is still walked so that `fara_autotext` is whole.
GSErrCode DeseneazaCartusul(DesenCartus& desen);

// One line from the Line tool's defaults on layer 1, ends in metres on the sheet; the host's code. A line made
// joins `noi`.
GSErrCode DeseneazaLinie(double x1, double y1, double x2, double y2, std::vector<API_Guid>& noi);
// The outline of the rectangle as four lines, stopping at the first refusal; 0 or that code.
GSErrCode DeseneazaDreptunghi(double x1, double y1, double x2, double y2, std::vector<API_Guid>& noi);

}  // namespace modelare
