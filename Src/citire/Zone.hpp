#pragma once
// Zones and slabs as the read commands measure them. Main thread.
#include <string>

#include "Api/Elemente.hpp"

namespace citire {

// Five quantities of one zone, metres and square metres.
struct CantitatiZona {
    double arie = 0.0;
    double perimetru = 0.0;
    double inaltime = 0.0;
    double arie_neta = 0.0;
    double arie_calculata = 0.0;
};

// The zone's number, a blank and its name, or the name alone without a number; "" for the nil GUID or an
// element the host does not give.
std::string EtichetaZonei(const API_Guid& guid);

// The five quantities from the host's calculation for that one zone; false when the host refuses.
bool CitesteCantitatileZonei(const API_Guid& guid, CantitatiZona& cantitati);

// A slab's gross area, square metres; 0 when the host refuses.
double CitesteAriaBrutaAPlacii(const API_Guid& guid);

}  // namespace citire
