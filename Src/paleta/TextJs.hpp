#pragma once
// Texts for the assistant's page: JavaScript string literals and the error objects its functions answer.
#include <string>
#include <string_view>

namespace paleta {

// The text as one double-quoted literal, valid both as JavaScript and as JSON; UTF-8 passes unchanged.
std::string TextJs(std::string_view text);
// {"eroare":"<cod>","mesaj":<TextJs(mesaj)>}; the code is a fixed ASCII word.
std::string EroarePentruPagina(std::string_view cod, std::string_view mesaj);

}  // namespace paleta
