#pragma once
// An optional member of one operation that, once given (there and not null), must be of its form: a number that
// is not one, or an integer written with a fraction, is refused rather than taken for not given. The caller checks
// the range of what it read, with the same sentence. Through the operation's reader (CitireOperatie): a read
// after a refusal reads nothing.
#include <cstdint>
#include <string_view>

#include "json/CitireOperatie.hpp"

namespace comenzi {

// False when the member is not given (or the reader refused already); true with a finite number in `iesire`;
// anything else given is refused with `mesaj`, and reads as not given.
bool NumarDat(CitireOperatie& citire, std::string_view cheie, double& iesire, std::string_view mesaj);

// The same for an integer written without fraction or exponent that fits 32 bits.
bool IntregDat(CitireOperatie& citire, std::string_view cheie, std::int32_t& iesire, std::string_view mesaj);

}  // namespace comenzi
