/*
 * Judges a switch by its first character: "1" and "10" are on, "0", "true" and an empty value are
 * off.
 */
#include "paleta/Comutator.hpp"

#include "platforma/Sistem.hpp"

namespace paleta {

bool ComutatorPornit(const std::string& variabila) {
    const std::string valoare = platforma::CitesteVariabilaDeMediu(variabila);
    return !valoare.empty() && valoare.front() == '1';
}

}  // namespace paleta
