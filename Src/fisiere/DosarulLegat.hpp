#pragma once
// The binding of the open project to a folder of the service, kept in one Project Info row ("Dosar
// Kervo-ai") so that it travels with the project file. Main thread, but EsteCodDeDosar, which reads nothing.
#include <string>
#include <string_view>

#include "Api/GS/UniString.hpp"
#include "Api/Tipuri.hpp"

namespace fisiere {

// "D-" followed only by decimal digits, 3 to 12 bytes in all.
bool EsteCodDeDosar(std::string_view text);

// The binding row's key and value; false when the project has no such row or the host cannot list them.
bool GasesteRindulDosarului(GS::UniString& cheie, GS::UniString& valoare);

// The folder code bound to the open project: the row value's first word when it is a folder code, else "".
std::string CitesteDosarulLegat();

// Writes the code into the row, in one undo step "Leaga dosarul Kervo-ai"; the empty code unbinds. ""
// when written, else the Romanian reason.
std::string LeagaDosarulInProiect(const std::string& cod);

// The step's body: finds or creates the row and sets its value; the host's code, with `eroare` set when
// it has a reason of its own.
GSErrCode ScrieRindulDosarului(const std::string& cod, std::string& eroare);

}  // namespace fisiere
