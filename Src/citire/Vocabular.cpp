/*
 * Turns host element types into the assistant's keys and counts into Romanian phrases, by linear
 * search of two constant tables. The tables are joined only by the key text, so a key spelled
 * differently in DenumiriElemente falls back to the generic noun.
 */
#include "citire/Vocabular.hpp"

namespace citire {

namespace {

struct Denumire {
    std::string_view cheie;
    std::string_view singular;
    std::string_view plural;
};

// The drawing kinds and "altele" have no nouns of their own.
constexpr std::array<Denumire, 12> DenumiriElemente{{
    {"zone", "zonă", "zone"},
    {"pereti", "perete", "pereți"},
    {"usi", "ușă", "uși"},
    {"ferestre", "fereastră", "ferestre"},
    {"stalpi", "stâlp", "stâlpi"},
    {"grinzi", "grindă", "grinzi"},
    {"plansee", "planșeu", "planșee"},
    {"acoperisuri", "acoperiș", "acoperișuri"},
    {"scari", "scară", "scări"},
    {"balustrade", "balustradă", "balustrade"},
    {"obiecte", "obiect", "obiecte"},
    {"invelitori", "învelitoare", "învelitori"},
}};

}  // namespace

// The returned view points at constant text, so it stays valid after the call.
std::string_view CheiaTipului(API_ElemTypeID tip) {
    for (const auto& rand : TipuriElemente) {
        if (rand.tip == tip) return rand.cheie;
    }
    return "altele";
}

// For example, "pereti" gives "1 perete" and "3 pereți", 0 takes the plural, and "hasuri" with 2
// gives "2 elemente".
std::string TextNumarElemente(std::string_view cheie, std::int64_t n) {
    std::string_view substantiv = n == 1 ? "element" : "elemente";
    for (const auto& rand : DenumiriElemente) {
        if (rand.cheie == cheie) substantiv = n == 1 ? rand.singular : rand.plural;
    }
    return std::to_string(n) + " " + std::string(substantiv);
}

}  // namespace citire
