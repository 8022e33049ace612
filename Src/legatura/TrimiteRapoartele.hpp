#pragma once
#include <string>

namespace platforma {
class ClientHttp;
}

namespace legatura {

// Connection thread, once per poll turn: sends every queued error report to the service, each once.
void TrimiteRapoartele(platforma::ClientHttp& client, const std::string& cheie);

}  // namespace legatura
