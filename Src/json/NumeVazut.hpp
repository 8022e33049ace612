#pragma once
// A name or description from outside (the service's) that the user will read, in a consent dialog or a notice, and
// that becomes a name in the project or on disk. It may hold no character that shows as something else: a control
// character (a line break writes a line of its own into the dialog; a NUL cuts the name where the host reads it),
// a mark that turns the writing's direction ("\u202Egpj.exe" shows as "exe.jpg"), or an invisible format
// character (a zero-width space makes a layer that looks exactly like another). And it fits the host's 255 UTF-16
// units of a name.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace comenzi {

// The host's longest name, in UTF-16 units.
inline constexpr std::size_t kNumeMaximGazda = 255;

// True when the text is not well-formed UTF-8 or holds a character that is not shown as itself: one Unicode calls
// default ignorable (soft hyphen, direction marks, embeddings, overrides and isolates, zero-width spaces and joiners,
// word joiner, byte-order mark, Hangul fillers, variation selectors, tags, and the code points kept for more of
// them), C0 and C1 controls and DEL, the line and paragraph separators, the interlinear annotation marks, the
// Braille blank.
bool AreCaractereAscunse(std::string_view text);

// The text (UTF-8) with each such character written out as "⟨U+180B⟩": a name the project holds shown as what it
// is, not as the plain name it looks like, and with no direction mark to turn the text around it. Its other white
// space and its code points of no letter show as something, and stay as they are.
std::string ArataCaractereleAscunse(std::string_view text);

// One character written out so: "⟨U+2013⟩".
std::string CaracterulScris(std::uint32_t c);

// "" when the text can be such a name, else the refusal that names the member: "`<membru>` are caractere de
// control sau de direcție" or "`<membru>` are peste 255 de caractere".
std::string VerificaNumeleVazut(std::string_view membru, std::string_view text);

// The check of a name that only finds what the project has: well-formed UTF-8 and within the host's length, the
// refusals worded as VerificaNumeleVazut's. Its hidden characters are the look-up's to judge: the project's own
// name, byte for byte, may hold them, and the user must be able to rename or delete it.
std::string VerificaNumeleCautat(std::string_view membru, std::string_view text);

// The name without the white space at its ends (Unicode's White_Space: spaces, no-break spaces, and the controls
// and separators among them): what the user sees of it.
std::u16string_view FaraSpatiiLaCapete(std::u16string_view nume);

// The name without the white space at its ends, each run of white space inside it one plain space: "Pereți\u00A0-
// exterior" and "Pereți  - exterior" read as "Pereți - exterior".
std::u16string UnSpatiuIntreCuvinte(std::u16string_view nume);

// The check of a name that makes, gives or finds an attribute, after VerificaNumeleVazut's or VerificaNumeleCautat's:
// between its words nothing but one plain space (a no-break, thin or ideographic space, or two spaces, make a name
// that reads as one with a plain space), and no code point that is no letter of any name: a format character,
// private use, an unassigned code point or a noncharacter, which fonts draw as nothing, as a box or as a sign of
// their own. "" or the refusal that writes the characters out: "`<membru>` are între cuvinte alt spațiu decât unul
// obișnuit: ⟨U+00A0⟩", "`<membru>` are un caracter de formatare, de uz privat sau nealocat: ⟨U+E000⟩". White space
// at the ends is VerificaNumeleDat's to refuse. The text is well-formed UTF-8.
std::string VerificaCaractereleNumelui(std::string_view membru, std::string_view text);

// The check of a name the add-on is asked to give something it makes or renames: VerificaNumeleVazut's, and
// "`<membru>` începe sau se termină cu spațiu", since "Mobilier " shows in every list as "Mobilier". A name that
// finds what exists, or that a file brings, is not held to its ends: real projects hold names such as "Layer 1 ".
std::string VerificaNumeleDat(std::string_view membru, std::string_view text);

// The same check for a text that keeps its line breaks and tabs by design (a text element's content, a label): its
// other controls, DEL, direction marks and invisible characters are refused with the name's sentence; its length
// is the caller's to bound.
bool AreCaractereAscunseInRanduri(std::string_view text);
std::string VerificaTextulVazut(std::string_view membru, std::string_view text);

}  // namespace comenzi
