#pragma once
// The relay of one command from the connection thread to the host's main thread: the connection thread
// fills the single record, asks the host to call the add-on's own service 'KRVC' from its event loop and
// waits; the main thread runs the command through the dispatcher and stores the outcome.
#include <cstdint>
#include <functional>
#include <string>

#include "legatura/Rezultat.hpp"
#include "serviciu/StareaLegaturii.hpp"

namespace legatura {

// What the main thread runs a relayed command with: the dispatcher, unless a test put another function in
// its place to make a command fail as no handler of the add-on does (any exception at all). Returns the
// one it replaces; null gives the dispatcher back.
using FunctieDispecer = std::string (*)(const std::string& comanda, const std::string& parametri);
FunctieDispecer FolosesteDispecerul(FunctieDispecer dispecer);

// Connection thread. Runs the command on the main thread within `limita_secunde` (0 or less: no waiting).
// Its reply when it ran and succeeded; the error text otherwise.
legatura::Rezultat RuleazaPeFirulPrincipal(const std::string& comanda, const std::string& parametri,
                                           int limita_secunde);

// Any thread: runs a command's handler and turns what it throws into the error the service hears: a
// comenzi::Eroare as its text, any other exception also as an error report. The one boundary for a handler's
// exceptions, on the main thread and on the connection thread.
legatura::Rezultat RuleazaComanda(const std::string& comanda, const std::function<std::string()>& handler);

// Main thread, from the service 'KRVC': runs the relayed command, once.
void RuleazaCerereaInAsteptare();

// True only for a JSON object whose member `permis` is the literal true.
bool EstePermis(const std::string& raspuns);

}  // namespace legatura
