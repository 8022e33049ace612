#pragma once
// The program's texts for a person: the usage shown after a wrong option, and the help of --ajutor.
#include <string>

namespace serviciu_fals {

// How the program is started and what each option does.
std::string Folosirea();
// The usage, with what the service does and how a command file is written.
std::string Ajutorul();

}  // namespace serviciu_fals
