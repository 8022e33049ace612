#pragma once
// Running a program of the add-on with administrator rights, for the one step that needs them: putting an
// update in place when the add-on's folder is protected. Windows asks the user; other systems have no such
// step, and the start is refused there.
#include <chrono>
#include <cstdint>
#include <functional>
#include <vector>

#include "text/Text.hpp"

namespace platforma {

enum class Administrare {
    Refuzata,     // not started: the user declined, the system refused, or it has no such rights
    Terminata,    // started and ended (its exit code is not read)
    Neterminata,  // started, and still running when the wait ended
};

// Starts `program` with administrator rights and a hidden window, its arguments passed as a list (each
// quoted on its own; no shell reads them), and waits for it to end: at most `limita`, in short slices,
// stopping early when `renunta` says so.
Administrare RuleazaCaAdministrator(const TextLat& program, const std::vector<TextLat>& argumente,
                                    std::chrono::milliseconds limita, const std::function<bool()>& renunta);

// The system's error code of the last failed file call of this thread, in the Windows numbering on every
// system (5 access denied, 2 not found, 183 already there, ...).
std::uint32_t CodulUltimeiErori();

}  // namespace platforma
