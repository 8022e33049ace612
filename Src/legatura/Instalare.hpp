#pragma once
// Putting a downloaded add-on file in the place of the running one. The host keeps the running file loaded,
// so it cannot be overwritten, only moved aside (to ".vechi"); the new file takes effect at the host's next
// start. Connection thread.
#include <string>
#include <string_view>

#include "text/Text.hpp"

namespace legatura {

// "" when the new file is in place; otherwise why not, in Romanian, with nothing of the installed add-on
// changed. `amprenta` is the expected SHA-256 fingerprint (64 lower-case hexadecimal digits).
std::string InstaleazaActualizarea(std::string_view octeti, const std::string& amprenta);

// The add-on file's path; "" when it cannot be found.
platforma::TextLat CaleaAddOnului();

// The folder of the add-on file in UTF-8 (the path itself when it holds no separator; "" when unknown).
std::string AflaDosarulAddOnului();

// The helper program, beside the add-on file, that makes the moves with administrator rights.
inline constexpr char16_t kAjutatorulActualizarii[] = u"KERVO-actualizare.exe";

// Tests: the add-on file is this one (the tests' add-on is linked into the test program, which must not be
// replaced, nor get files beside it); null gives the real one back. Returns the one it replaces. Set while
// no connection thread runs; the caller keeps `cale` alive while in use.
const platforma::TextLat* FolosesteCaleaAddOnului(const platforma::TextLat* cale);

}  // namespace legatura
