#pragma once
// "desen_pdf": a PDF drawing redrawn on a story as the host's 2D elements, in three roads of one command: the
// proposal (`pregateste`), the approved batches, and the deletion (`sterge`). Main thread.
#include <string>

#include <rapidjson/document.h>

#include "json/CitireOperatie.hpp"

namespace surse {

// The parameters as JSON text; the reply as JSON text, or comenzi::Eroare.
std::string ComandaDesenPdf(const std::string& parametri);

// The proposal's reply {propunere, text_pentru_om, etaj}: nothing is drawn.
std::string PregatesteRefacereaPdf(comenzi::CitireOperatie& pregateste);

// One batch of an approved redraw, as one undo step.
std::string RuleazaLotulPdf(const rapidjson::Value& document);

}  // namespace surse
