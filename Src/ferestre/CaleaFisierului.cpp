/*
 * Takes the file path from the parameters and picks it apart as text, without touching the disk.
 */
#include "ferestre/CaleaFisierului.hpp"

#include "json/Eroare.hpp"
#include "platforma/Cai.hpp"
#include "text/Text.hpp"

namespace ferestre {

std::string CitesteCalea(const comenzi::ObiectJson& parametri) {
    // A missing member and an empty one end in the same error.
    std::string cale = parametri.Text("cale").value_or("");
    if (cale.empty()) throw comenzi::Eroare("lipseste fisierul");
    return cale;
}

// "Plan.PDF" gives "pdf" and "plan." gives ""; "a.b/plan" gives "b/plan".
std::string ExtensiaFisierului(std::string_view cale) {
    const auto punct = cale.rfind('.');
    if (punct == std::string_view::npos) return {};
    std::string extensie(cale.substr(punct + 1));
    for (char& c : extensie)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return extensie;
}

// A path that ends in a separator gives "".
std::string NumeleFisierului(std::string_view cale) {
    const auto separator = cale.find_last_of("\\/");
    return std::string(separator == std::string_view::npos ? cale : cale.substr(separator + 1));
}

// Compares spelling only, so a relative and an absolute path to one file differ.
bool AceeasiCale(const std::string& a, const std::string& b) {
    return platforma::CheiaCaii(platforma::Utf16DinUtf8(a)) == platforma::CheiaCaii(platforma::Utf16DinUtf8(b));
}

}  // namespace ferestre
