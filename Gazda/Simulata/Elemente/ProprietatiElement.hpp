#pragma once
// An element's properties as the project file keeps them: the rows of its "proprietati", each one definition
// with its value. A row: "nume", and optionally "grup" (definitions of two groups may share a name), "tip"
// ("intreg", "real", "text", "da_nu" or "guid"; without it, the value's own JSON kind: a string text, a boolean
// yes/no, an integer, another number real), "lista" (a list of values; without it, whether the value is an
// array), "calculata" (the host works the value out: the user cannot write it), "valoare" and "implicita" (the
// element keeps the definition's default value, which is that value), "valoare_implicita" (the definition's
// default, which an element without "valoare" keeps), "incorporata" (a definition of the host's own, not the
// user's) and "stare" (none for a value as the row gives it; "nedisponibila": not available for this element,
// no value; "neevaluata": not worked out yet, the row's value the last one; "nedefinita": the user left it
// undefined). A value that does not fit its definition reads as none.
#include <string>
#include <vector>

#include "Api/Clasificari.hpp"
#include "Simulata/Model.hpp"
#include "Simulata/Elemente/RegistreElemente.hpp"

namespace simulata {

struct ProprietateElement {
    API_Property proprietate;  // the definition (GUID from its group and name) and the value
    std::string text;          // the value as the host shows it; "" for none
};

// The element's rows, in the file's order.
std::vector<ProprietateElement> ProprietatileElementului(const Element& element, RegistreElemente& registre);

// The element's rows with the value of row `rand` (from 0) replaced by `valoare` (already checked against the
// row's definition, whose collection type is `colectie`), its default flag and its state gone; the rest as they
// were.
std::vector<RandProprietate> CuValoarea(std::vector<RandProprietate> randuri, std::size_t rand,
                                        const API_PropertyValue& valoare, short colectie);

// The element's rows with a row added, without a value of its own, for each definition of the project's groups
// that is available on the classification item `clasa` and that the element does not carry yet: the definitions
// follow the classification.
std::vector<RandProprietate> CuDefinitiileClasei(std::vector<RandProprietate> randuri, const Model& model,
                                                 const GS::Guid& clasa, RegistreElemente& registre);

}  // namespace simulata
