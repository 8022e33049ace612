#pragma once
// How each service command is carried out, as its row in the command table says: how long the main thread may
// take, and what the connection thread does before the relay (resolving a file identifier), after it
// (uploading what it produced), or in its place (the file search, the template download). Connection thread.
#include <string>

#include "legatura/Rezultat.hpp"

namespace platforma {
class ClientHttp;
}

namespace legatura {

// What the connection thread's steps need besides the parameters: its client and the command's frame.
struct ContextComanda {
    platforma::ClientHttp& client;
    const std::string& cheie;
    const std::string& sesiune;
    const std::string& id_comanda;
};

legatura::Rezultat DirijeazaComanda(const std::string& fel, const std::string& parametri,
                                    const legatura::ContextComanda& context);

// Replaces the file identifier `fisier` of a file command's parameters by the file's path: the new
// parameters (the reply of the result) hold `cale`, the numbers `x`, `y`, `rotire_grade` and the text `nume`.
legatura::Rezultat RezolvaFisierul(const std::string& parametri);

}  // namespace legatura
