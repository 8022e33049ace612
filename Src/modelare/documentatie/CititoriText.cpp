/*
 * Reads the text and letter height of an operation and shortens a text for a sentence. The readers
 * return "" when the value can be used and otherwise the refusal to show.
 */
#include "modelare/documentatie/CititoriText.hpp"

#include <algorithm>

#include "json/CitireOperatie.hpp"
#include "setari/CiteazaText.hpp"
#include "text/Text.hpp"

namespace modelare {

namespace {

constexpr std::size_t kMaximText = 4000;
constexpr std::size_t kPrimulRandLung = 60;
constexpr std::size_t kPrimulRandTaiat = 57;

}  // namespace

std::string CitesteTextul(const rapidjson::Value& operatie, std::string& text, bool obligatoriu) {
    constexpr std::string_view kDaiTextul = "dai `text` (rândurile se despart cu \\n)";
    text.clear();
    comenzi::CitireOperatie citire(operatie);
    citire.TextPeRanduriCerut("text", text, kDaiTextul);
    // Missing or empty is a refusal only when the text is wanted; hidden characters always are.
    if (citire.Refuz() == kDaiTextul) return obligatoriu ? std::string(kDaiTextul) : "";
    if (!citire.Refuz().empty()) return citire.Refuz();
    // Counted in bytes and before the carriage returns go, so these use up the limit too.
    if (text.size() > kMaximText) return "`text` are peste 4000 de caractere";
    std::erase(text, '\r');
    return {};
}

std::string CitesteMarimea(const rapidjson::Value& operatie, double& marime) {
    return comenzi::CitireOperatie(operatie)
        .NumarDat("marime", marime, 0.5, 50.0, "`marime` e înălțimea literei în mm pe hârtie, între 0,5 și 50")
        .Refuz();
}

std::string RezumaTextul(const std::string& text) {
    std::string primul = text.substr(0, text.find('\n'));
    // The cut moves back to the start of a character, so that the sentence stays valid UTF-8.
    if (primul.size() > kPrimulRandLung) primul = platforma::TaieUtf8(primul, kPrimulRandTaiat) + "...";
    // Line feeds at the end add no lines: "a\nb\n\n" has its last other character at 2, one line
    // feed before it, and so gives "a" (+1 rând, un singur element).
    const std::size_t ultimul = text.find_last_not_of('\n');
    // Reached for an empty text or one of line feeds alone; the quoted first line is then empty.
    if (ultimul == std::string::npos) return setari::CiteazaText(primul);
    const auto randuri = std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(ultimul), '\n');
    if (randuri == 0) return setari::CiteazaText(primul);
    return setari::CiteazaText(primul) + " (+" + std::to_string(randuri) + (randuri == 1 ? " rând" : " rânduri") +
           ", un singur element)";
}

}  // namespace modelare
