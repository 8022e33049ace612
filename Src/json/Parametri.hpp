#pragma once
// A command's parameters: the JSON text parsed (iteratively, within the limits of ParseazaJson) and read as
// an object with ObiectJson.
#include <string_view>

#include <rapidjson/document.h>

#include "json/CititorJson.hpp"

namespace comenzi {

// What every command answers for parameters that are not a JSON object.
inline constexpr char kParametriInvalizi[] = "parametri invalizi";

namespace detaliu {
struct DocumentParsat {  // a base, so that the document is there before the reader that points into it
    rapidjson::Document document;
};
}  // namespace detaliu

class Parametri : private detaliu::DocumentParsat, public ObiectJson {
public:
    // The text must be a JSON object, else comenzi::Eroare "parametri invalizi"; its members are read as
    // `citire` says.
    Parametri(std::string_view text, Citire citire);

    // Any text, read leniently: one that does not parse, or is not an object, reads as an empty object.
    static Parametri OriceText(std::string_view text) { return Parametri(text, Citire::Ingaduitoare, false); }

    // The reader points into the document: a copy would point into the original.
    Parametri(const Parametri&) = delete;
    Parametri& operator=(const Parametri&) = delete;

private:
    Parametri(std::string_view text, Citire citire, bool obiect_cerut);
};

}  // namespace comenzi
