#include "json/Parametri.hpp"

#include "json/Eroare.hpp"
#include "json/ParseazaJson.hpp"

namespace comenzi {

Parametri::Parametri(std::string_view text, Citire citire) : Parametri(text, citire, true) {}

Parametri::Parametri(std::string_view text, Citire citire, bool obiect_cerut) : ObiectJson(document, citire) {
    // A number beyond a double's range reads as infinite, which no parameter can be, and no reply could
    // carry back: such a text is refused as one that does not parse.
    if (!ParseazaJson(text, document) || !document.IsObject() || !Json()) {
        document.SetNull();
        if (obiect_cerut) throw Eroare(kParametriInvalizi);
    }
}

}  // namespace comenzi
