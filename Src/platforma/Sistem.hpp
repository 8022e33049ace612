#pragma once
// Values that identify the computer and the running instance, environment values and random bytes.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace platforma {

// The variable's value in UTF-8; "" when it is absent, empty, or 2,047 UTF-16 units or longer.
std::string CitesteVariabilaDeMediu(const std::string& nume);

// The computer's short name (at most 15 characters), "" when the system gives none.
std::string AflaNumeleCalculatorului();

// The calling thread's system identifier.
std::uint32_t AflaIdulFirului();

// A new identifier for this load of the add-on: 16 lower-case hexadecimal digits.
std::string GenereazaIdInstanta();

// Fills `tinta` with bytes from the system's cryptographic random source; false when it gives none.
bool CitesteOctetiAleatori(void* tinta, std::size_t marime);

// The text in the system's 8-bit code page (on Windows the ANSI page; the POSIX backend takes Windows-1250, the
// page of a Romanian Windows), "?" for each character the page cannot hold.
std::string InPaginaDeCod8Biti(std::u16string_view text);

}  // namespace platforma
