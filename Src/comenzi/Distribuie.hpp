#pragma once
// Hands a command to its handler, on the host's main thread: the name picks the entry of the command table,
// the parameters (UTF-8 JSON text) go to the handler that reads them, and its reply (UTF-8 JSON text) comes
// back. A name not in the table throws comenzi::Eroare "comanda necunoscuta: " + the name as received; every
// exception of a handler passes through unchanged.
#include <span>
#include <string>

#include "comenzi/TabelComenzi.hpp"

namespace comenzi {

std::string Dispecer(const std::string& nume, const std::string& parametri);

// The same over any table; Dispecer gives it the add-on's own.
std::string RuleazaDinTabel(std::span<const IntrareComanda> tabel, const std::string& nume,
                            const std::string& parametri);

}  // namespace comenzi
