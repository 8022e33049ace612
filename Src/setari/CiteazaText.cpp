/*
 * Puts Romanian quotation marks around a text; a name first has its hidden characters written out,
 * and a path is turned into its display form, then quoted as a name.
 */
#include "setari/CiteazaText.hpp"

#include "json/NumeVazut.hpp"
#include "platforma/Cai.hpp"
#include "text/Text.hpp"

namespace setari {

std::string CiteazaText(std::string_view text) {
    std::string citat;
    citat.reserve(text.size() + 6);
    citat += "\u201E";
    citat += text;
    citat += "\u201D";
    return citat;
}

std::string CiteazaNumele(std::string_view nume) { return CiteazaText(comenzi::ArataCaractereleAscunse(nume)); }

std::string CiteazaCalea(std::string_view cale) {
    return CiteazaNumele(platforma::CaleDeAfisat(platforma::Utf16DinUtf8(cale)));
}

}  // namespace setari
