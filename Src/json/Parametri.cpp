#include "json/Parametri.hpp"

#include "json/Eroare.hpp"
#include "json/ParseazaJson.hpp"

namespace comenzi {

Parametri::Parametri(std::string_view text, Citire citire) : Parametri(text, citire, true) {}

Parametri::Parametri(std::string_view text, Citire citire, bool obiect_cerut) : ObiectJson(document, citire) {
    if (!ParseazaJson(text, document) || !document.IsObject()) {
        if (obiect_cerut) throw Eroare(kParametriInvalizi);
    }
}

}  // namespace comenzi
