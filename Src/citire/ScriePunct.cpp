/*
 * Appends one point to a list as a nested two-number array.
 */
#include "citire/ScriePunct.hpp"

namespace citire {

void ScriePunct(comenzi::Raspuns& lista, double x, double y) {
    lista.Lista([&](comenzi::Raspuns& punct) { punct.Rotunjit(x, 3).Rotunjit(y, 3); });
}

}  // namespace citire
