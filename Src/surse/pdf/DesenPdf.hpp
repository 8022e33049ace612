#pragma once
// The drawing of one batch of a PDF redraw: what the operations share while the batch runs, and the drawing of
// one operation as host 2D elements. Main thread, inside the batch's undo step.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Api/Element.hpp"
#include "Api/ElementMemo.hpp"
#include "surse/pdf/CreioanePdf.hpp"
#include "surse/pdf/OperatiePdf.hpp"
#include "surse/pdf/RefacerePdf.hpp"

namespace surse {

// What one batch's operations share: the pens chosen, the project's solid and empty fills, the fills of the
// models met, and the tools' default elements, each asked of the host once.
struct DesenPdf {
    PaletaPdf paleta;
    std::optional<std::int32_t> hasura_plina;
    std::optional<std::int32_t> hasura_goala;
    std::map<std::string, std::int32_t> modele;  // a fill model's name to its fill
    std::map<API_ElemTypeID, API_Element> implicite;
};

// The operation drawn: "" with the GUIDs of what it made appended to `facute`, or the message of what is wrong:
// its missing `t` or `c`, a category the redraw does not have, then what its reading found.
std::string DeseneazaOperatia(const OperatiePdf& operatie, const RefacerePdf& refacere, DesenPdf& desen,
                              std::vector<API_Guid>& facute);

// The tool's default element of the type: asked of the host once per batch, then copied. 0, or the host's code.
GSErrCode IaElementulImplicit(DesenPdf& desen, API_ElemTypeID tip, API_Element& element);

// The polygon memo of the rings: coordinates from 1 ring after ring, each with its vertex id, a ring closed
// (`inchide`) by repeating its first point with its first id; an open ring whose last point is its first gives
// that point its first id too, as the host expects of a line that closes. 0, or kFaraMemorie.
GSErrCode FaPoligonulHasurii(const std::vector<std::vector<API_Coord>>& inele, bool inchide, API_ElementMemo& memo,
                             API_Polygon& poligon);

// A hatch of the rings: appends the GUIDs of what it made; "" or the host's refusal. An outline the host finds
// irregular is split by the host into valid ones, each made a hatch of its own, unless its rings cross more than
// kMaximBucatiHasura times (kInelPdfGresit, the host not asked).
std::string FaHasura(const CategoriePdf& categorie, short creion, short etaj,
                     const std::vector<std::vector<API_Coord>>& inele, const std::string& culoare, DesenPdf& desen,
                     std::vector<API_Guid>& facute, bool arie, bool gol, std::optional<std::int32_t> model);

// The hatch of `hasura` made again from each valid outline the host splits the memo's into: "" when at least one
// was made, else the last refusal or kPoligonGresit's; kInelPdfGresit, none made, for more than
// kMaximBucatiHasura outlines.
std::string RegularizeazaHasura(API_Element& hasura, const API_ElementMemo& memo, std::vector<API_Guid>& facute);

// The fill of a model: the project's fill of exactly that name, else a new vector fill. "" with `index` set, or
// the message.
std::string FaHasuraDinModel(const ModelHasuraPdf& model, DesenPdf& desen, std::int32_t& index);

}  // namespace surse
