#pragma once
// The connection to the service: one connection thread that greets the service, waits for commands and
// answers them, started and stopped by the main thread.
#include <string>

namespace legatura {

// Main thread: starts the connection thread unless it is already there.
void PornesteLegatura();

// Main thread: stops the connection thread, saying goodbye (with the reason) when asked, and waits for it.
void OpresteLegatura(bool la_revedere, const std::string& motiv);

// Connection thread: waits that many seconds, or less when the connection stops.
void AsteaptaSecunde(int secunde);

}  // namespace legatura
