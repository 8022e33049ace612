#pragma once
// The assistant page's chat token: obtained from the service with the access key, so that the page never
// holds the key, and reused until a minute before it expires. Main thread.
#include <cstdint>
#include <string>
#include <string_view>

namespace paleta {

// The service's answer as it came, a cached answer, or an error object for the page. Never throws.
std::string CereJetonulAsistentului();

// Forgets the cached answer: the key it was obtained with changed or went.
void UitaJetonul();

// The integer after the first "\"<cheie>\":" in the text, read as strtol reads base 10 (leading white space
// and a sign allowed); 0 when the key is missing or no digit follows. Saturates instead of overflowing.
std::int64_t CitesteIntregDupaCheie(std::string_view text, std::string_view cheie);

}  // namespace paleta
