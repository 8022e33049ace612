#pragma once
// "harta_sub": a satellite picture the service prepared, laid under the plan on a layer of its own ("pune"), taken
// away ("scoate"), or asked about ("stare"). Main thread.
#include <cstdint>
#include <string>

namespace surse {

// The parameters as JSON text; the reply as JSON text, or comenzi::Eroare.
std::string ComandaHartaSub(const std::string& parametri);

// The reply: `pe_model`, the window's box, the plan's trace reference, `scoase`, and `etaj` unless kFaraIndex.
std::string ScrieStareaHartii(bool pe_model, std::int32_t scoase, std::int32_t etaj);

}  // namespace surse
