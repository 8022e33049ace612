#pragma once
// The commands that place and remove element marks. Main thread; they throw comenzi::Eroare.
#include <string>

namespace citire {

// "marcheaza": marks elements, each with its colour and reason; replaces the marks unless `adauga` is true.
std::string ComandaMarcheaza(const std::string& parametri);

// "arata": marks elements in one colour beside the marks already there and brings them into view.
std::string ComandaArata(const std::string& parametri);

// "sterge_marcaje": removes every mark and the host's highlighting; reads no parameters and never fails.
std::string ComandaStergeMarcaje(const std::string& parametri);

}  // namespace citire
