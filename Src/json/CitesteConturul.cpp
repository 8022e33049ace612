/*
 * Reads the `puncte` list into corners, merging near-duplicates as they arrive, and returns an
 * empty text or the reason for refusal. Corners are added to what `colturi` already holds, so it
 * should come in empty.
 */
#include "json/CitesteConturul.hpp"

#include <cmath>
#include <string>

#include "json/CitireOperatie.hpp"
#include "json/ArataAMetri.hpp"

namespace modelare {

namespace {

constexpr double kPragDublura = 0.01;  // metres: closer corners are one corner

double Distanta(const API_Coord& a, const API_Coord& b) { return std::hypot(a.x - b.x, a.y - b.y); }

}  // namespace

std::string CitesteConturul(const rapidjson::Value& obiect, std::vector<API_Coord>& colturi) {
    constexpr std::string_view kForma = "dă `puncte`: colțurile conturului, în metri, [[x, y], ...]";
    const std::string prea_multe = "cel mult " + std::to_string(kCelMultColturi) + " colțuri";
    comenzi::CitireOperatie citire(obiect);
    citire.Lista("puncte", {.maxim = kCelMultIntrariContur, .lipsa = kForma, .forma = kForma, .prea_multe = prea_multe},
                 [&](comenzi::CitireOperatie& punct) {
                     API_Coord colt;
                     if (!punct.Punct(colt, "un punct nu e [x, y] în metri", true).Refuz().empty()) return;
                     if (!ArataAMetri(colt)) {
                         punct.Refuza(kNuArataAMetri);
                         return;
                     }
                     // Compared with the last corner kept, not the last read: along x, 0, 0.006
                     // and 0.012 keep 0 and 0.012.
                     if (colturi.empty() || Distanta(colt, colturi.back()) >= kPragDublura) colturi.push_back(colt);
                 });
    if (!citire.Refuz().empty()) return citire.Refuz();
    // A contour closed by repeating its first point loses the repeat. The counts below come after
    // merging, so duplicates do not use up the corner limit.
    if (colturi.size() >= 2 && Distanta(colturi.back(), colturi.front()) < kPragDublura) colturi.pop_back();
    if (colturi.size() < 3) return "conturul are nevoie de cel puțin 3 colțuri";
    if (colturi.size() > kCelMultColturi) return prea_multe;
    return {};
}

}  // namespace modelare
