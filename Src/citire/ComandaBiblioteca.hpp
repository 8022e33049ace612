#pragma once
// "biblioteca": the loaded library parts the assistant may place. Without search terms an overview (how many
// parts of the asked kind, spread over their folders); with words a ranked search by a small word-matching
// score; with `id` the part of that unique id or name. Main thread.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "json/Parametri.hpp"

namespace citire {

// Words that never become search words.
inline constexpr std::array<std::string_view, 12> CuvinteIgnorate{
    "de", "cu", "si", "la", "in", "din", "pe", "pentru", "the", "and", "of", "with"};

inline constexpr int kMaximCuvinte = 12;
inline constexpr int kMaximCategorii = 60;

// Throws comenzi::Eroare for parameters that are not an object, a `tip` not allowed, and when the host does
// not give the number of parts.
std::string ComandaBiblioteca(const std::string& parametri);

// The search words of `cauta` (a text or an array of texts), normalised, at most 12, each once.
std::vector<std::string> CuvinteleCautate(const comenzi::Parametri& parametri);

// 2 when `cuvant` stands in `text` as a whole word, 1 when only inside a word, 0 when not at all.
int CautaCuvantul(std::string_view text, std::string_view cuvant);

}  // namespace citire
