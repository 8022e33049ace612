#pragma once
// The add-on's one way into a named undo step of the host, counting the steps the host keeps in its Undo list
// (those whose body ended with 0), so that a request can tell the user how many steps it really left. Main thread.
#include <cstdint>
#include <string>

#include "Api/GS/UniString.hpp"
#include "Api/Tipuri.hpp"
#include "Api/UndoPas.hpp"

namespace modelare {

// Runs `corp` in one undo step named `nume` and answers the host's code: 0 when the step ran and stays.
GSErrCode RuleazaPasAnulabil(const GS::UniString& nume, APIUndoBodyProc* corp, void* date);
// The same, the name given in UTF-8.
GSErrCode RuleazaPasAnulabil(const std::string& nume, APIUndoBodyProc* corp, void* date);

// The undo steps the host kept since the add-on was loaded; a request reads it before and after itself.
std::uint64_t PasiPastrati();

}  // namespace modelare
