#pragma once
// How each service command is carried out: how long the main thread may take, and what comes before the
// relay (resolving a file identifier) or after it (uploading what it produced). Connection thread.
#include <string>

namespace platforma {
class ClientHttp;
}

bool DirijeazaComanda(const std::string& fel, const std::string& parametri, platforma::ClientHttp& client,
                      const std::string& cheie, const std::string& sesiune, const std::string& id_comanda,
                      std::string& raspuns, std::string& eroare);

// Replaces the file identifier `fisier` of a file command's parameters by the file's path: the new
// parameters hold `cale`, the numbers `x`, `y`, `rotire_grade` and the text `nume`, nothing else.
bool RezolvaFisierul(const std::string& parametri, std::string& parametri_noi, std::string& eroare);
