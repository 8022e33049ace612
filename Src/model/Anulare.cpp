/*
 * Turns the undo behaviour of a request's operations into the sentence its dialog shows. The
 * operations' step counts are first summed into a range, then the wording is chosen from that
 * range and from whether some change cannot be undone.
 */
#include "model/Anulare.hpp"

#include <algorithm>

namespace modelare {

namespace {

bool RamanUnele(const std::vector<Anulare>& operatii) {
    return std::any_of(operatii.begin(), operatii.end(), [](const Anulare& a) { return a.fel == Anulare::Fel::Nu; });
}

}  // namespace

PasiPromisi NumaraPasiiPromisi(const std::vector<Anulare>& operatii) {
    const auto in_pasul_cererii = [](const Anulare& a) { return a.fel == Anulare::Fel::InPasulCererii; };
    // Operations in the request's step share it, so together they count once: two of them plus one
    // InPasi(1, 2) give at least 1 + 1 = 2 steps and at most 1 + 2 = 3.
    const unsigned pasul_cererii = std::any_of(operatii.begin(), operatii.end(), in_pasul_cererii) ? 1u : 0u;
    PasiPromisi pasi{pasul_cererii, pasul_cererii};
    for (const Anulare& a : operatii) pasi.minim += a.pasi_minim, pasi.maxim += a.pasi_maxim;
    return pasi;
}

std::string CeIaInapoiUndo(const std::vector<Anulare>& operatii) {
    const auto [minim, maxim] = NumaraPasiiPromisi(operatii);
    const bool raman = RamanUnele(operatii);
    const std::string marcate = std::string(", în afară de cele marcate „") + kNuSeAnuleaza + "”.";
    if (maxim == 0) return raman ? std::string(kNuSeAnuleaza) : std::string("Proiectul nu se schimbă, deci n-ai ce anula cu Undo.");
    if (maxim == 1 && minim == 1)
        return raman ? "Toate se anulează dintr-o dată cu Undo" + marcate : std::string("Toate se anulează dintr-o dată cu Undo.");
    std::string pasi = std::to_string(maxim) + (maxim == 1 ? " pas" : " pași");
    // A range of 0 to 2 reads "cel mult 2 pași", 2 to 3 reads "2–3 pași", and equal ends show one
    // number.
    if (minim == 0) pasi = "cel mult " + pasi;
    else if (minim < maxim) pasi = std::to_string(minim) + "–" + pasi;
    return "Se anulează cu Undo în " + pasi + (raman ? marcate : std::string("."));
}

std::string PasiRamasi(std::uint64_t pasi) {
    return pasi == 1 ? std::string("în lista Undo a rămas 1 pas al cererii")
                     : "în lista Undo au rămas " + std::to_string(pasi) + " pași ai cererii";
}

}  // namespace modelare
