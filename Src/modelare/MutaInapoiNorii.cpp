#include "modelare/MutaInapoiNorii.hpp"

namespace modelare {

// Until the host's element edit reaches the engine, no cloud is told apart from the other objects.
GSErrCode MutaInapoiNorii(const std::map<short, double>&, int&) { return NoError; }

}  // namespace modelare
