#pragma once
// The stand-in host's operations of one domain, the regularisation of outlines: they read and fill memory blocks.
// On Linux the host splits an irregular outline with GEOS's make-valid; the Windows stand-in has no GEOS and
// refuses the call (kRefuzat), as a host that cannot regularise would.
#include <cstdint>

#include "Api/Operatii/Poligoane.hpp"
#include "Api/Poligoane.hpp"
#include "Simulata/Implementari.hpp"
#include "Simulata/Memorie/Blocuri.hpp"

namespace simulata {

struct OperatiiPoligoane {
    Blocuri& blocuri;

    KERVO_OPERATIILE_DOMENIULUI(OperatiiPoligoane, KERVO_OPERATII_POLIGOANE)
};

}  // namespace simulata
