#pragma once
// A name as the add-on's texts quote it: between the Romanian quotation marks.
#include <string>
#include <string_view>

namespace setari {

// "„" + text + "”"; the text is neither changed nor escaped. For a request's own text, which is refused before
// it reaches a dialog when it holds a character that does not show as itself.
std::string CiteazaText(std::string_view text);

// A name read from the project (UTF-8) quoted as a dialog or a reply shows it: each character that does not show as
// itself written out, "„Parter⟨U+202E⟩”", so that a direction mark cannot turn the text around it.
std::string CiteazaNumele(std::string_view nume);

// A path (UTF-8) quoted as the user reads it on this system: its separators the system's own, and, as CiteazaNumele
// writes a name, each character of it that does not show as itself written out, "„/Proiecte/Ca⟨U+202E⟩sa.pln”": a
// file or folder name may hold a direction mark, and the dialog or refusal that names the path must not turn the
// text after it around. Every text that names a path goes through it.
std::string CiteazaCalea(std::string_view cale);

}  // namespace setari
