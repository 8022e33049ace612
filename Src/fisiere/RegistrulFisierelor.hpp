#pragma once
// The project files the file search found in this run, by the identifier handed to the service ("f" and
// a number), so that the service names a file without ever sending a path. Any thread.
#include <string>

#include "text/Text.hpp"

namespace fisiere {

// Registers a found file and returns its identifier; the same path (platforma::CheiaCaii: with either
// separator, and on Windows in any letter case) keeps the identifier it has.
std::string InregistreazaFisierul(const platforma::TextLat& cale);

// The path of a known identifier, matched byte for byte ("F1" is not "f1"); false when the identifier was
// not handed out in this run.
bool GasesteCaleaFisierului(const std::string& id, platforma::TextLat& cale);

}  // namespace fisiere
