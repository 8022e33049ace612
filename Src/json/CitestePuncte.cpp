/*
 * Reads a keyed list of [x, y] points through CitireOperatie, checks that the result looks like
 * metres, and builds the one-point read on the same path.
 */
#include "json/CitestePuncte.hpp"

#include "json/CitireOperatie.hpp"
#include "json/ArataAMetri.hpp"

namespace modelare {

std::string CitestePuncte(const rapidjson::Value& obiect, std::string_view cheie, std::size_t minim,
                          std::vector<API_Coord>& puncte) {
    // RegulaListei holds string views, so these strings must live until Puncte returns.
    const std::string k(cheie);
    const std::string forma = "dai `" + k + "`: [[x, y], ...] în metri";
    const std::string prea_multe = "`" + k + "` are prea multe puncte (cel mult " + std::to_string(kCelMultPuncte) + ")";
    const std::string putine = "`" + k + "` cere cel puțin " + std::to_string(minim) + " puncte";
    const std::string element = "fiecare punct din `" + k + "` e [x, y] în metri";
    comenzi::CitireOperatie citire(obiect);
    citire.Puncte(cheie, puncte,
                  {.minim = minim, .maxim = kCelMultPuncte, .lipsa = forma, .forma = forma, .prea_multe = prea_multe,
                   .prea_putine = putine, .element = element});
    // The scale is checked once the whole list has passed, so a refusal of form or count comes
    // first.
    if (citire.Refuz().empty() && !ArataAMetri(puncte)) return std::string(kNuArataAMetri);
    return citire.Refuz();
}

std::string CitestePunct(const rapidjson::Value& obiect, std::string_view cheie, API_Coord& punct) {
    std::vector<API_Coord> puncte;
    // Only the scale refusal goes out as it is; the others become one sentence. The minimum of 1,
    // with bad points refused, is what makes front() valid below.
    if (const std::string eroare = CitestePuncte(obiect, cheie, 1, puncte); !eroare.empty())
        return eroare == kNuArataAMetri ? eroare : "dai `" + std::string(cheie) + "`: [[x, y]] în metri";
    punct = puncte.front();
    return {};
}

}  // namespace modelare
