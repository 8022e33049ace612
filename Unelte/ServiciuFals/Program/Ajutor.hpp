#pragma once
// The program's texts for a person: the usage, the help of --ajutor, and the answer to `ajutor` typed in the
// terminal.
#include <string>

namespace serviciu_fals {

// How the program is started and what each option does.
std::string Folosirea();
// The usage, with what the service does and how a command file is written.
std::string Ajutorul();
// How a command is typed, and the names of the add-on's commands.
std::string AjutorulDinTerminal();

}  // namespace serviciu_fals
