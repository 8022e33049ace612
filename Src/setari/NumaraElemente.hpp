#pragma once
// How many of the project's elements a predicate accepts, up to a limit: what a deletion of a story or a layer
// says it takes with it. Main thread.
#include <cstddef>

#include "Api/Elemente.hpp"

namespace setari {

// The limit the deletions count to.
inline constexpr std::size_t kLimitaNumarare = 100000;

// Accepts an element by its header; `date` is the caller's.
using PredicatElement = bool (*)(const API_Elem_Head& antet, const void* date);

// Walks the elements of 31 host types (1 to 24, then 37, 43, 44, 45, 47, 51, 72), in that order and each in the
// host's order, reading only each element's header; a type the host will not list is passed over, an element
// whose header it will not give is not counted. Stops as soon as the count reaches `limita`.
std::size_t NumaraElemente(PredicatElement predicat, const void* date, std::size_t limita);

// The predicate of a story: `etaj` points at a story index (short); true for the elements on that story.
bool EstePeEtaj(const API_Elem_Head& antet, const void* etaj);

}  // namespace setari
