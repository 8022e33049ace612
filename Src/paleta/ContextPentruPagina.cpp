/*
 * Assembles the JSON by hand, so each text value has to pass through TextJs to be quoted.
 */
#include "paleta/ContextPentruPagina.hpp"

#include "fisiere/ProiectulDeschis.hpp"
#include "citire/Selectia.hpp"
#include "fisiere/DosarulLegat.hpp"
#include "serviciu/StareaLegaturii.hpp"
#include "serviciu/IdentitateaProiectului.hpp"
#include "paleta/TextJs.hpp"

namespace paleta {

std::string ContextPentruPagina() {
    std::string dosar = fisiere::CitesteDosarulLegat();
    // The service's folder is asked for only when the project has none; with neither, an unquoted
    // null is written.
    if (dosar.empty()) dosar = legatura::IaDosarulServerului();
    return "{\"sesiune\":" + TextJs(legatura::IaSesiunea()) + ",\"proiect\":" + TextJs(fisiere::CitesteNumeleProiectului()) +
           ",\"selectie\":" + TextJs(citire::RezumaSelectia()) + ",\"dosar\":" + (dosar.empty() ? "null" : TextJs(dosar)) +
           "}";
}

}  // namespace paleta
