#include "model/CheiaNumelui.hpp"

#include "json/NumeVazut.hpp"
#include "json/Utf8DinUniString.hpp"
#include "model/PliereaLiterelor.hpp"
#include "platforma/FormaCompusa.hpp"

namespace setari {

namespace {

// Templates made with older keyboards write ş ţ Ş Ţ (with a cedilla) where Romanian has ș ț Ș Ț (with a comma
// below): the same letters to a person, so the key takes the comma's.
char16_t CuVirgula(char16_t c) {
    switch (c) {
        case u'\u015F': return u'\u0219';  // ş → ș
        case u'\u0163': return u'\u021B';  // ţ → ț
        case u'\u015E': return u'\u0218';  // Ş → Ș
        case u'\u0162': return u'\u021A';  // Ţ → Ț
        default: return c;
    }
}

}  // namespace

bool EsteLiniuta(char16_t c) {
    return (c >= u'\u2010' && c <= u'\u2015') || c == u'\u2212' || c == u'\uFE58' || c == u'\uFE63' || c == u'\uFF0D';
}

platforma::TextLat CheiaNumelui(const GS::UniString& nume) {
    // Composed again after folding: a folding may decompose ("ΐ" folds to ι and two marks).
    platforma::TextLat cheie = platforma::FormaCompusa(PliazaLiterele(platforma::FormaCompusa(nume.Unitati())));
    for (char16_t& c : cheie) c = EsteLiniuta(c) ? u'-' : CuVirgula(c);
    return comenzi::UnSpatiuIntreCuvinte(cheie);
}

platforma::TextLat CheiaNumeluiUtf8(std::string_view nume) { return CheiaNumelui(comenzi::UniStringDinUtf8(nume)); }

}  // namespace setari
