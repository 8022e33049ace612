#pragma once
// The project file's member "documentatie": the databases besides the floor plan and the View Map. Read as
// untrusted input like the rest of the file; not for other code than the project format's.
#include <string>

#include <rapidjson/document.h>

#include "Simulata/ModelDocumentatie.hpp"

namespace simulata::format {

// "" when read, else the Romanian reason, naming the member.
std::string CitesteDocumentatia(const rapidjson::Value& valoare, Documentatie& documentatie);
// The member's value as JSON text, its lines indented by `indent`.
std::string DocumentatiaInText(const Documentatie& documentatie, const std::string& indent);
// "" when the documentation keeps the model's rules, else why not.
std::string VerificaDocumentatia(const Documentatie& documentatie);

}  // namespace simulata::format
