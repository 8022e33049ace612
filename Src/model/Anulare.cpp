#include "model/Anulare.hpp"

#include <algorithm>

namespace modelare {

std::string CeIaInapoiUndo(const std::vector<Anulare>& operatii) {
    const auto in_pasul_cererii = [](const Anulare& a) { return a.fel == Anulare::Fel::InPasulCererii; };
    const unsigned pasul_cererii = std::any_of(operatii.begin(), operatii.end(), in_pasul_cererii) ? 1u : 0u;
    unsigned minim = pasul_cererii, maxim = pasul_cererii;
    for (const Anulare& a : operatii) minim += a.pasi_minim, maxim += a.pasi_maxim;
    const bool raman = std::any_of(operatii.begin(), operatii.end(), [](const Anulare& a) { return a.fel == Anulare::Fel::Nu; });
    const std::string marcate = std::string(", în afară de cele marcate „") + kNuSeAnuleaza + "”.";
    if (maxim == 0) return raman ? std::string("Nu se anulează cu Undo.") : std::string("Toate se anulează dintr-o dată cu Undo.");
    if (maxim == 1 && minim == 1)
        return raman ? "Toate se anulează dintr-o dată cu Undo" + marcate : std::string("Toate se anulează dintr-o dată cu Undo.");
    std::string pasi = std::to_string(maxim) + (maxim == 1 ? " pas" : " pași");
    if (minim == 0) pasi = "cel mult " + pasi;
    else if (minim < maxim) pasi = std::to_string(minim) + "–" + pasi;
    return "Se anulează cu Undo în " + pasi + (raman ? marcate : std::string("."));
}

}  // namespace modelare
