#pragma once
// File transfers around a relayed command: the upload of what an export produced, the template upload,
// and the template download that opens it. Connection thread.
#include <string>

namespace platforma {
class ClientHttp;
}

// Uploads the files an export listed in its reply; may rewrite the reply or fail with an error text.
bool TrimitePlansele(platforma::ClientHttp& client, const std::string& cheie, const std::string& sesiune,
                     const std::string& id_comanda, std::string& raspuns, std::string& eroare);

// Uploads the template the user allowed to send.
bool UrcaSablonul(platforma::ClientHttp& client, const std::string& cheie, const std::string& sesiune,
                  const std::string& id_comanda, std::string& raspuns, std::string& eroare);

// Downloads, verifies and opens a template ("sablon_deschide").
bool DescarcaSablonul(const std::string& parametri, platforma::ClientHttp& client, const std::string& cheie,
                      const std::string& sesiune, const std::string& id_comanda, std::string& raspuns,
                      std::string& eroare);
