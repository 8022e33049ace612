#pragma once
// How the program shows a person what passes between the fake service and the add-on: one line per
// event, a reply's result laid out as indented JSON below its line (short arrays of numbers on one line).
#include <string>

#include "ServiciuFals/Inregistrari.hpp"

namespace serviciu_fals {

// Prints the text and a line end at once (the output is often a pipe read by a script).
void Scrie(const std::string& text);

std::string DescrieComanda(const std::string& id, const std::string& fel, const std::string& parametri);
std::string DescrieRaspunsul(const RaspunsPrimit& raspuns, const std::string& fel);
std::string DescrieSalutul(const Salut& salut);
std::string DescrieActualizarea(const Actualizare& actualizare);
std::string DescrieRaportul(const RaportPrimit& raport);
std::string DescriePlecarea(const Plecare& plecare);
std::string DescrieIncarcarea(const Incarcare& incarcare);

}  // namespace serviciu_fals
