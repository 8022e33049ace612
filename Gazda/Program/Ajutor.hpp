#pragma once
// The program's help: how to start it, then every scenario word with its help line, from the words' table.
#include <string>

namespace program {

std::string Ajutorul();

}  // namespace program
