#include "legatura/Protocol.hpp"

// The connection does not send a project identity yet, so there is nothing to refresh.
void AnuntaProiectulSchimbat() {}
