#pragma once
// What each backend gives the time texts: an instant in the local calendar, by the system's C runtime.
#include <cstdint>
#include <ctime>

namespace platforma::detaliu {

// False when the runtime cannot convert the instant.
bool OraLocala(std::int64_t secunde_unix, std::tm& local);

}  // namespace platforma::detaliu
