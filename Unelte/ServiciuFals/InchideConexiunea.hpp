#pragma once
// Dropping the connection a request came on without any answer, as a crashed service or a broken
// network would. The HTTP server keeps its sockets to itself, so the socket is found by its two ends.
#include <httplib.h>

namespace serviciu_fals {

// Shuts the request's connection down both ways (the server closes it afterwards, and its own answer
// then goes nowhere). False when the socket was not found.
bool InchideConexiunea(const httplib::Request& cerere);

}  // namespace serviciu_fals
