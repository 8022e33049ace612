/*
 * Reads point lists under a given key through the shared operation reader, with refusal texts that
 * quote the key. The single-point form asks for a list of at least one and keeps its first point.
 */
#include "modelare/ajutoare/parametri/CitestePuncte.hpp"

#include "json/CitireOperatie.hpp"

namespace modelare {

std::string CitestePuncte(const rapidjson::Value& obiect, std::string_view cheie, std::size_t minim,
                          std::vector<API_Coord>& puncte) {
    const std::string k(cheie);
    const std::string forma = "dai `" + k + "`: [[x, y], ...] în metri";
    const std::string prea_multe = "`" + k + "` are prea multe puncte (cel mult " + std::to_string(kCelMultPuncte) + ")";
    const std::string putine = "`" + k + "` cere cel puțin " + std::to_string(minim) + " puncte";
    const std::string element = "fiecare punct din `" + k + "` e [x, y] în metri";
    comenzi::CitireOperatie citire(obiect);
    // A missing key and a value of the wrong shape get the same text.
    citire.Puncte(cheie, puncte,
                  {.minim = minim, .maxim = kCelMultPuncte, .lipsa = forma, .forma = forma, .prea_multe = prea_multe,
                   .prea_putine = putine, .element = element});
    return citire.Refuz();
}

std::string CitestePunct(const rapidjson::Value& obiect, std::string_view cheie, API_Coord& punct) {
    std::vector<API_Coord> puncte;
    // Whatever the list's refusal was, this form answers with one text. Points after the first are
    // dropped: [[1, 2], [3, 4]] gives (1, 2).
    if (!CitestePuncte(obiect, cheie, 1, puncte).empty()) return "dai `" + std::string(cheie) + "`: [[x, y]] în metri";
    punct = puncte.front();
    return {};
}

}  // namespace modelare
