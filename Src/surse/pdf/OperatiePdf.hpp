#pragma once
// One drawing operation of a PDF redraw's batch, {t, c, col, ...}, read whole before anything is drawn: a bad
// member refuses the operation before its first host call, never leaving half an element. Its form's refusal is
// the operation's own (the batch goes on); a hidden character in what would be drawn or named as it is refuses the
// whole batch.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <rapidjson/document.h>

#include "Api/Atribute.hpp"
#include "Api/Element.hpp"
#include "json/CitireOperatie.hpp"

namespace surse {

// The most numbers a point list may hold, and the most rings a hatch may have.
inline constexpr std::size_t kMaximNumerePuncte = 40000;
inline constexpr std::size_t kMaximInele = 500;
// A hatch's budget: the points of all its rings, the hatch points of one batch, and the hatches one operation may
// make once the host splits an outline that crosses itself (its crossings, counted first, fewer than that). Past
// it the hatch is refused with kInelPdfGresit: an outline drawn over itself hundreds of times holds the host for
// minutes.
inline constexpr std::size_t kMaximPuncteHasura = 4000;
inline constexpr std::size_t kMaximPuncteHasuriLot = 40000;
inline constexpr std::size_t kMaximBucatiHasura = 32;
inline constexpr std::string_view kInelPdfGresit = "inel de hașură greșit";
// The most bytes of a text's words and of a fill model's name, cut on a whole character.
inline constexpr std::size_t kMaximTextPdf = 1000;
inline constexpr std::size_t kMaximNumeModel = 120;

// A hatch's vector fill: its name and its line families, with a dash and a gap each.
struct ModelHasuraPdf {
    std::string nume;
    std::vector<API_FillLine> familii;
    std::vector<double> bucati;  // two a family: the dash, the gap
};

struct OperatiePdf {
    std::string tip;                        // `t`: l line, p polyline, o circle, h hatch, x text
    std::optional<std::int32_t> categorie;  // `c`; none when `t` or `c` is missing
    std::string culoare;                    // `col`; "" for the category's
    std::vector<API_Coord> puncte;          // l, p: the line's points; x: the text's one point
    bool inchisa = false;                   // p: `z` is 1
    API_Coord centru;                       // o
    double raza = 0.0;
    std::vector<std::vector<API_Coord>> inele;  // h
    bool arie = false, gol = false;
    std::optional<ModelHasuraPdf> model;
    std::string text;  // x: the words, cut at kMaximTextPdf bytes
    double marime = 2.0, unghi = 0.0;
    std::string refuz;  // why it is not drawn, the first thing found wrong; "" for a good one
};

// Reads the operation, an item of the batch, into `operatie` (its own refusal in `refuz`, the item's reader left
// as it was): "" when the batch may go on, else the batch's refusal, "`s` are caractere de control sau de
// direcție" or the same for `model.nume`.
std::string CitesteOperatiaPdf(const comenzi::CitireOperatie& element, OperatiePdf& operatie);

// The flat points [x1, y1, x2, y2, ...] of the member `cheie` (CitireOperatie::PunctePlate), or of the read value
// itself: 1 to kMaximNumerePuncte / 2 of them, each within 100 km of the origin (modelare::ArataAMetri), each
// within 1e-9 of the one kept before it dropped.
// Anything else refuses with `mesaj`; false when the reader has refused.
bool CitestePuncteleOperatiei(comenzi::CitireOperatie& operatie, std::string_view cheie,
                              std::vector<API_Coord>& puncte, std::string_view mesaj);
bool CitestePuncteleOperatiei(comenzi::CitireOperatie& element, std::vector<API_Coord>& puncte,
                              std::string_view mesaj);

}  // namespace surse
