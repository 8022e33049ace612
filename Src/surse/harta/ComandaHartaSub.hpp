#pragma once
// "harta_sub": a satellite picture the service prepared, laid under the plan on a layer of its own ("pune"), taken
// away ("scoate"), or asked about ("stare"). Main thread.
#include <cstdint>
#include <string>

#include <rapidjson/document.h>

namespace surse {

// The parameters as JSON text; the reply as JSON text, or comenzi::Eroare.
std::string ComandaHartaSub(const std::string& parametri);

// The member's text when it is a JSON text, else the default.
std::string CitesteTextSauImplicit(const rapidjson::Value& parametri, const char* cheie, const std::string& implicit);
// The member as a number; missing or not a number: comenzi::Eroare "lipseste `cheie`".
double CitesteNumarCerut(const rapidjson::Value& parametri, const char* cheie);
// The reply: `pe_model`, the window's box, the plan's trace reference, `scoase`, and `etaj` unless kFaraIndex.
std::string ScrieStareaHartii(bool pe_model, std::int32_t scoase, std::int32_t etaj);

}  // namespace surse
