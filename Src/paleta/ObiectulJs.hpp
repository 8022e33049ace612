#pragma once
// The page's JavaScript object "KERVO": the seven functions through which the assistant's page reaches the
// add-on. Main thread, inside the page's calls.
#include "Api/GS/UniString.hpp"
#include "Api/Js.hpp"

namespace paleta {

class Paleta;

// Builds the object and registers it on the palette's browser item.
void InregistreazaObiectulJs(Paleta& paleta);

// A string argument's text; the empty text for a missing argument or one of any other kind.
GS::UniString TextulArgumentului(const ValoareJs* argument);

}  // namespace paleta
