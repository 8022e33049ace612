#pragma once
// Plain 2D drawing from an operation's keys: lines, texts and grid axes (a line, a bubble at one end or both,
// the label in the bubble), read once and drawn on a story of the current database. Main thread.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <rapidjson/document.h>

#include "Api/Element.hpp"
#include "modelare/motor/Operatie.hpp"

namespace modelare {

struct LinieDeDesen {
    std::vector<API_Coord> puncte;  // metres, 2 to 400
    bool inchis = false;
};

struct TextDeDesen {
    API_Coord punct;
    std::string text;     // 1 to 500 bytes
    double marime = 2.5;  // mm on paper
};

struct AxDeDesen {
    double x1 = 0.0, y1 = 0.0, x2 = 0.0, y2 = 0.0;
    std::string eticheta;  // at most 6 bytes
    bool bulina_inceput = true;
    bool bulina_capat = false;
};

struct CerereDeDesen {
    std::vector<LinieDeDesen> linii;
    std::vector<TextDeDesen> texte;
    std::vector<AxDeDesen> axe;
    std::string tip_linie;  // the axes' line type asked for; empty: found by its name
    bool cu_nume = false;   // the operation names something else to make (a worksheet), `nume`
};

// The drawing keys, checked in order; "" or the first refusal. Nothing to draw is refused unless the operation
// has a `nume` (a worksheet alone).
std::string CitesteCerereaDeDesen(const rapidjson::Value& operatie, CerereDeDesen& cerere);
// The same in two steps: the keys read, with the refusals that need no host; then the line type sought in the
// project and what is drawn counted.
std::string CitesteMembriiDesenului(const rapidjson::Value& operatie, CerereDeDesen& cerere);
std::string VerificaCerereaDeDesen(const CerereDeDesen& cerere);

// One per line and text; per axis its line and a bubble and a label at each end that has a bubble.
std::size_t NumaraElementeleDesenului(const CerereDeDesen& cerere);

// "3 axe, un text (A, B, C)": axes, lines, texts, then the axes' labels.
std::string RezumaDesenul(const CerereDeDesen& cerere);

// Draws everything on the story of the current database, appending each element to `noi`; the first refusal
// stops it ("" when all is drawn). A missing axis line type is a warning in `atentie`.
std::string DeseneazaCererea(const CerereDeDesen& cerere, short etaj, Schimbare& schimbare);

// A line of two points, else a polyline (closed by repeating its first point), with the line type when given;
// the host's code.
GSErrCode DeseneazaLinia(const std::vector<API_Coord>& puncte, bool inchis, short etaj,
                         std::optional<std::int32_t> tip_linie, API_Guid& guid);

// A text from the Text tool, its middle on `punct` when centred; the host's code.
GSErrCode ScrieTextul(const API_Coord& punct, const std::string& text, double marime, bool centrat, short etaj,
                      API_Guid& guid);

// The axes' line type: the one asked for, else the first of the project whose name matches the first mask of
// "*Center*", "*Axis*", "*Ax*", "*Dot*Dash*", "*Dash-dot*", "*Dash Dot*", "*punct*" that any matches.
bool GasesteLiniaDeAx(const std::string& ceruta, std::int32_t& index);

}  // namespace modelare
