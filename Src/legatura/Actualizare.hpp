#pragma once
// The self-update: an offer in the greeting's answer, checked, consented to, downloaded and installed.
#include <string>

namespace platforma {
class ClientHttp;
}

namespace legatura {

// Connection thread, after every greeting the service accepted; may renew `sesiune`.
void TrateazaOfertaDeActualizare(platforma::ClientHttp& client, const std::string& cheie, std::string& sesiune,
                                 const std::string& corp_salut);

// Connection thread, at the first greeting of a run: notes that this host version uses the add-on file.
void InregistreazaFolosirea(int versiune_archicad);

}  // namespace legatura
