/*
 * Words the refusal given when a name fits several attributes of the project.
 * RefuzulAsemanatoarelor wraps the list from EnumeraAsemanatoarele, which asks CeDeosebesteNumele
 * what is unusual in each spelling.
 */
#include "setari/atribute/NumeleAsemanatoare.hpp"

#include "json/NumeVazut.hpp"
#include "model/CheiaNumelui.hpp"
#include "platforma/FormaCompusa.hpp"
#include "setari/CiteazaText.hpp"
#include "setari/atribute/NumeDeAfisat.hpp"

namespace setari {

std::string CeDeosebesteNumele(const GS::UniString& nume) {
    const std::u16string_view unitati = nume.Unitati();
    const std::u16string_view fara_capete = comenzi::FaraSpatiiLaCapete(unitati);
    std::string text;
    const auto adauga = [&](const char* parte) { text += (text.empty() ? "" : ", ") + std::string(parte); };
    // The trimmed view lies inside the same units, so a later start means space in front and an
    // earlier end means space behind. "Mobilier " has 9 units and trims to 8 from the same start,
    // so only the second test adds its words.
    if (!fara_capete.empty() && fara_capete.data() != unitati.data()) adauga("cu spațiu la început");
    if (fara_capete.data() + fara_capete.size() != unitati.data() + unitati.size()) adauga("cu spațiu la sfârșit");
    if (platforma::FormaCompusa(unitati) != unitati) adauga("scris descompus");
    if (unitati.find_first_of(u"\u015F\u0163\u015E\u0162") != std::u16string_view::npos) adauga("cu ş ţ cu sedilă");
    // Each dash or minus sign other than "-", by its code point: every list shows them alike.
    std::u16string vazute;
    // `vazute` remembers the dashes already named, so a name with the same long dash twice
    // mentions it once.
    for (const char16_t c : unitati)
        if (EsteLiniuta(c) && vazute.find(c) == std::u16string::npos) {
            vazute += c;
            adauga(("cu liniuța " + comenzi::CaracterulScris(c)).c_str());
        }
    return text;
}

std::string EnumeraAsemanatoarele(const std::vector<AtributCuNume>& asemanatoare) {
    std::string text;
    for (std::size_t i = 0; i < asemanatoare.size(); ++i) {
        const AtributCuNume& a = asemanatoare[i];
        // For three names, i = 1 puts ", " and i = 2, the last, puts " și ": "a, b și c".
        if (i > 0) text += i + 1 == asemanatoare.size() ? " și " : ", ";
        const std::string deosebire = CeDeosebesteNumele(a.nume);
        text += CiteazaText(NumeInDialog(a.nume)) + " (indexul " + std::to_string(IndexCaNumar(a.atribut.header.index)) +
                (deosebire.empty() ? "" : ": " + deosebire) + ")";
    }
    return text;
}

std::string RefuzulAsemanatoarelor(std::string_view nume, const std::vector<AtributCuNume>& asemanatoare) {
    return CiteazaText(nume) + " seamănă cu mai multe: " + EnumeraAsemanatoarele(asemanatoare) +
           "; dă numele exact al unuia";
}

}  // namespace setari
