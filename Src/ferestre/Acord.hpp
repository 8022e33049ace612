#pragma once
// The user's consent, asked in a host alert. Main thread.
#include <string>

namespace ferestre {

// Asks in a modal alert ("Renunță" and the accept button). True when the user accepted while the relayed
// command is still awaited; false for any other answer. An accept that comes after the connection thread
// gave up throws comenzi::Eroare: the service already had its time-out, so nothing must be done.
bool CereAcordulOmului(const std::string& titlu, const std::string& detalii, const std::string& accepta);

}  // namespace ferestre
