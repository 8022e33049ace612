#pragma once
// The stand-in host's project file (".pln", and ".tpl" for templates): UTF-8 JSON with "format" "kervo-pln"
// and "versiune" 1, holding the whole Model but its file path and name, which come from where it lies.
// A file is read as untrusted input: size and nesting are capped, and anything that breaks the model's rules
// is refused with a Romanian sentence instead of half a model. What is saved loads back equal.
#include <cstddef>
#include <string>
#include <string_view>

#include "Simulata/Model.hpp"
#include "text/Text.hpp"

namespace simulata {

inline constexpr std::size_t kMarimeMaximaProiect = 64u * 1024u * 1024u;

// Reads the file into `model`, with its path and its name (the file's name without extension). On failure
// `model` is left as it was and `eroare` says why.
bool IncarcaProiectul(const platforma::TextLat& cale, Model& model, std::string& eroare);

// Writes the model to `cale` through a temporary file, so a failed save leaves the old file whole. A model
// that breaks the rules a loaded file must keep, or holds a number that is not finite, is not written.
// The model's own path and name are left to the caller.
bool SalveazaProiectul(const platforma::TextLat& cale, const Model& model, std::string& eroare);

// The same two, on the file's text; the path and the name of the project are neither read nor written.
bool CitesteProiectul(std::string_view text, Model& model, std::string& eroare);
bool ScrieProiectul(const Model& model, std::string& text, std::string& eroare);

// An element's "campuri" as the project file writes them (one JSON object), into its kind's typed fields and
// its bag, as the reader takes them; false with `eroare` when the file would be refused for them.
bool CitesteCampurileElementului(std::string_view text, Element& element, std::string& eroare);
// The element's "campuri" as the project file writes them: "" when it has none.
std::string ScrieCampurileElementului(const Element& element);
// The same two for an attribute's "campuri": its type's typed fields and its bag.
bool CitesteCampurileAtributului(std::string_view text, Atribut& atribut, std::string& eroare);
std::string ScrieCampurileAtributului(const Atribut& atribut);

// A library file's parts (see FormatProiectChei.hpp); on failure `piese` is left as it was.
bool CitesteFisierulBibliotecii(std::string_view text, std::vector<PiesaBiblioteca>& piese, std::string& eroare);

}  // namespace simulata
