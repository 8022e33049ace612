#pragma once
// Point clouds keep their place when a story change moves their story: each cloud on a story whose level
// changed is moved back by the difference. Main thread, inside the batch's undo step.
#include <map>

#include "Api/Tipuri.hpp"

namespace modelare {

// `inainte` is the story map taken before the change (CitesteHartaEtajelor). Each cloud moved counts in
// `mutati`. The host's code of the first cloud it refuses to move, which ends the walk; else 0.
GSErrCode MutaInapoiNorii(const std::map<short, double>& inainte, int& mutati);

}  // namespace modelare
