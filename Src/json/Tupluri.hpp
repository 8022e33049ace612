#pragma once
// A list of records written flat, each a list of exactly `n` numbers ([[x, y], ...], [[x1, y1, x2, y2], ...]): the
// form of a file's polygons and patterns. Through the operation's reader: counted against the rule's maximum
// before any record is read, a record of another form refused with the rule's `element`.
#include <cstddef>
#include <string_view>
#include <vector>

#include "json/CitireOperatie.hpp"

namespace comenzi {

// The records of `cheie`, their numbers appended to `numere` in order, `n` to a record; a record that is no list of
// exactly `n` finite numbers is refused with the rule's `element` (or skipped when that is empty). A missing list,
// or one of another type, as the rule says.
void Tupluri(CitireOperatie& citire, std::string_view cheie, std::size_t n, const RegulaListei& regula,
             std::vector<double>& numere);

}  // namespace comenzi
