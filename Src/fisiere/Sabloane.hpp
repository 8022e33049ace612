#pragma once
// What the two template commands share: the folder and the name of a project started from a template, the
// template's name as a safe file name, the size as the user reads it, and their replies. No host call.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "text/Text.hpp"

namespace fisiere {

inline constexpr std::uint64_t kSablonulCelMaiMare = 94371840;  // 90 MiB: an upload of exactly this passes
inline constexpr char16_t kSablonulImplicit[] = u"Sablon Kervo-ai.tpl";

// Documents\Kervo-ai\Proiecte noi, made when missing; "" when it cannot be had.
platforma::TextLat PregatesteDosarulProiectelorNoi();

// The new project's path in `dosar`: the template's name without ".tpl", " - proiect nou ", the local date and
// time to the minute ("2026-03-05 14-07"), ".pln"; with " (2)" up to " (99)" before ".pln" while the name is
// taken (the last one given even when taken, so the move that follows fails).
platforma::TextLat NumeleProiectuluiNou(const platforma::TextLat& dosar, const platforma::TextLat& sablon);

// The service's template name when it is one safe file name of a template (an extension "tpl", none of the
// nine characters Windows refuses, no character shown as something else (comenzi::AreCaractereAscunse), at most
// the host's 255 units, not a device name such as con, nul or com1), else "Sablon Kervo-ai.tpl".
platforma::TextLat NumeleSablonului(const platforma::TextLat& nume);

// "%.1f MB" of bytes over 1,048,576.
std::string FormateazaMarimeaMB(std::uint64_t octeti);

// {cheie: flag, each pair as a text member in order, then `octeti` when not 0}, compact.
std::string ScrieRaspunsulSablonului(const std::string& cheie, bool flag,
                                     const std::vector<std::pair<std::string, std::string>>& texte,
                                     std::uint64_t octeti);

}  // namespace fisiere
