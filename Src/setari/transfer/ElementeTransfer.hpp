#pragma once
// The 2D drawing of a transfer file ("elemente"): the floor plan's lines, arcs, circles, polylines, fills and
// texts on every story, written one object each; and built into the open project from the tools' defaults, their
// stories, layers, fills and line types translated through the import's context. Main thread: the writer with
// the floor plan current, the builder inside the change command's undo step with the floor plan current.
#include <cstdint>
#include <string>

#include <rapidjson/document.h>

#include "Api/Element.hpp"
#include "Api/ElementMemo.hpp"
#include "json/ScriitorJson.hpp"
#include "setari/transfer/AtributeTransfer.hpp"
#include "setari/transfer/FisierulDeTransfer.hpp"

namespace setari {

// The element's "t" of a host kind; "" for a kind the file does not carry.
std::string NumeleFeluluiDeElement(API_ElemTypeID tip);

// The array of "elemente": each element of the six kinds in the current database once, those of a hotlinked
// module and texts belonging to another element left out; each written adds 1 to its kind.
void ScrieElementele(comenzi::Scriitor& scriitor, NumaratoareElemente& numarate);

// "p", "capete" and, with curved edges, "arce" of the memo's polygon.
void ScriePoligonul(comenzi::Scriitor& scriitor, const API_ElementMemo& memo, const API_Polygon& poligon);

// A text's words from its memo, in UTF-8; "" when none.
std::string TextulDinMemo(const API_ElementMemo& memo);

// What the document's `elemente` holds, counted by kind: the kinds the file carries by their "t", any other entry as
// "alte intrări". The consent describes the file by this, never by what the file says it counts.
NumaratoareElemente NumaraElementeleDinFisier(const FisierDeTransfer& fisier);

// Every entry of `elemente` in order, each made or counted among the refused of its kind with the host's code.
void ConstruiesteElementele(const FisierDeTransfer& fisier, ContextDeImport& context, RaportDeImport& raport);

// One entry made: 0, else the host's code (0x81060068 for a geometry the file gets wrong or a kind it does not
// carry).
GSErrCode ConstruiesteElementul(const rapidjson::Value& intrare, const std::string& t, ContextDeImport& context);

// The polygon of an entry into a memo the caller gives back: coordinates from 1, contour ends, curved edges and
// vertex numbers. False when it is not a valid polygon.
bool CitestePoligonul(const rapidjson::Value& intrare, API_ElementMemo& memo, API_Polygon& poligon);

}  // namespace setari
