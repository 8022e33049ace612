#pragma once
// What an operation type answers while it is not built into the add-on yet: its preparation refuses, so a
// batch that names it fails before anything in the model changes.
#include <string>
#include <string_view>

namespace modelare {

// "operația „<tip>” nu e încă disponibilă".
std::string TextOperatieNedisponibila(std::string_view tip);

}  // namespace modelare
