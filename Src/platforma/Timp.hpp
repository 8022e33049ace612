#pragma once
// The two time texts of the add-on and the steady millisecond count of the system.
#include <cstdint>
#include <string>

namespace platforma {

// Local date and time now with milliseconds: "YYYY-MM-DD HH:MM:SS.mmm" (23 characters).
std::string FormateazaOraLocala();

// The instant in the local time zone, "YYYY-MM-DD HH:MM:SS" or without the seconds; "" for an instant
// before 1970 or past the year 3000, the range both systems' C runtimes convert.
std::string FormateazaTimpul(std::int64_t secunde_unix, bool cu_secunde);

// Milliseconds since the computer started; monotonic.
std::uint64_t NumaraMilisecundele();

}  // namespace platforma
