#pragma once
// The project files the file search found in this run, by the identifier handed to the service ("f" and
// a number), so that the service names a file without ever sending a path. Any thread.
#include <string>

#include "text/Text.hpp"

namespace fisiere {

// A path as the key of the file it names: lower-cased as Windows compares paths, every '/' made '\\'.
platforma::TextLat CheiaCaii(const platforma::TextLat& cale);

// Registers a found file and returns its identifier; the same path, in any letter case and with either
// separator, keeps the identifier it has.
std::string InregistreazaFisierul(const platforma::TextLat& cale);

// The path of a known identifier, matched byte for byte ("F1" is not "f1"); false when the identifier was
// not handed out in this run.
bool GasesteCaleaFisierului(const std::string& id, platforma::TextLat& cale);

}  // namespace fisiere
