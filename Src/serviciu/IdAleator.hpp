#pragma once
// Identifiers the add-on hands out for what waits on the user (proposals, plans): hard to guess, never
// repeated in practice.
#include <string>

namespace legatura {

// `prefix` and `cifre` (at most 16) lower-case hex digits: the first output of a 64-bit Mersenne Twister
// seeded with the steady clock in nanoseconds XOR-ed with two draws of the system's random source (the
// first in the low half), taken four bits at a time from the lowest.
std::string IdAleator(char prefix, int cifre);

}  // namespace legatura
