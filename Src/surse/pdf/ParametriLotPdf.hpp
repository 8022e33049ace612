#pragma once
// One batch of an approved PDF redraw, read whole before the approval is taken or anything drawn: its code and
// proposal, its number, its categories, the story's hiding and every drawing operation.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <rapidjson/document.h>

#include "surse/pdf/CategoriiPdf.hpp"
#include "surse/pdf/OperatiePdf.hpp"

namespace surse {

struct ParametriLotPdf {
    std::string cod;        // the redraw's code, in its undo steps' names
    std::string propunere;  // the approved proposal's id
    std::int32_t lot = 0;
    std::optional<std::int32_t> loturi;  // the batch count, when given
    std::vector<CategorieCerutaPdf> categorii;
    std::string categorii_refuz;              // a category without `id` or `strat`: refused in the drawing's step
    std::optional<std::string> strat_ascuns;  // `ascunde_etaj.strat`: the story is hidden on that layer first
    std::vector<OperatiePdf> operatii;        // each with its own refusal, if any: a hatch past the batch's
                                              // kMaximPuncteHasuriLot points too
};

// The batch, or comenzi::Eroare: "lotul are nevoie de `cod`, `propunere`, `lot` și `operatii`", a code that is no
// redraw's (kCodRefacereGresit), a code, proposal or layer name that would not show as itself (the name's
// sentence), a category on a hiding layer's name, or an operation whose words or fill name hold a hidden character
// ("operația N: " and the name's sentence).
ParametriLotPdf CitesteLotulPdf(const rapidjson::Value& document);

}  // namespace surse
