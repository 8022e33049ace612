#include "surse/pdf/CreioanePdf.hpp"

#include <cmath>

#include "Api/ApelAtribute.hpp"
#include "Api/ApelMemorie.hpp"
#include "Api/Atribute.hpp"
#include "setari/atribute/ListeazaAtributele.hpp"

namespace surse {

namespace {

// The pens of the first pen set in effect on the model, in the host's order; none when there is no such set or
// the host gives no data.
void CitesteCreioanele(std::vector<CreionPdf>& creioane) {
    for (const setari::AtributCuNume& set : setari::ListeazaAtributele(API_PenTableID)) {
        if (!set.atribut.penTable.inEffectForModel) continue;
        API_AttributeDefExt definitii;
        if (api::DefinitiileAtributului(API_PenTableID, set.atribut.header.index, &definitii) != NoError) return;
        const std::size_t numar = api::NumarInBloc(definitii.penItems, sizeof(API_Pen));
        const auto* pene = numar > 0 ? reinterpret_cast<const API_Pen*>(*definitii.penItems) : nullptr;
        for (std::size_t i = 0; i < numar; ++i)
            creioane.push_back({pene[i].index, {pene[i].rgb.f_red, pene[i].rgb.f_green, pene[i].rgb.f_blue}, pene[i].width});
        static_cast<void>(api::ElibereazaDefinitiileAtributului(&definitii));
        return;
    }
}

int HexCifra(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

CuloarePdf CitesteCuloareaPdf(std::string_view culoare) {
    if (culoare.size() != 7 || culoare[0] != '#') return {};
    // Read as one hexadecimal number, which stops at the first byte that is no digit.
    unsigned long valoare = 0;
    for (std::size_t i = 1; i < culoare.size(); ++i) {
        const int cifra = HexCifra(culoare[i]);
        if (cifra < 0) break;
        valoare = valoare * 16 + static_cast<unsigned long>(cifra);
    }
    return {static_cast<double>((valoare >> 16) & 0xFF) / 255.0, static_cast<double>((valoare >> 8) & 0xFF) / 255.0,
            static_cast<double>(valoare & 0xFF) / 255.0};
}

std::string CheiaCreionului(const std::string& culoare, double latime_mm) {
    return culoare + "|" + std::to_string(static_cast<long long>(std::floor(latime_mm * 100.0 + 0.5)));
}

short AlegeCreionul(PaletaPdf& paleta, const std::string& culoare, double latime_mm) {
    const std::string cheie = CheiaCreionului(culoare, latime_mm);
    if (const auto gasit = paleta.alese.find(cheie); gasit != paleta.alese.end()) return gasit->second;
    if (paleta.creioane.empty()) CitesteCreioanele(paleta.creioane);
    const CuloarePdf tinta = CitesteCuloareaPdf(culoare);
    const auto distanta = [&](const CreionPdf& c) {
        return (c.culoare.r - tinta.r) * (c.culoare.r - tinta.r) + (c.culoare.g - tinta.g) * (c.culoare.g - tinta.g) +
               (c.culoare.b - tinta.b) * (c.culoare.b - tinta.b);
    };
    short ales = 1;
    double cea_mai_buna = 1e9;
    for (const CreionPdf& c : paleta.creioane)
        if (c.index > 0 && distanta(c) < cea_mai_buna) ales = c.index, cea_mai_buna = distanta(c);
    if (latime_mm > 0.0 && !paleta.creioane.empty()) {
        double diferenta = 1e9;
        for (const CreionPdf& c : paleta.creioane)
            if (c.index > 0 && distanta(c) <= cea_mai_buna + 0.004 && std::abs(c.latime_mm - latime_mm) < diferenta)
                ales = c.index, diferenta = std::abs(c.latime_mm - latime_mm);
    }
    // A palette still empty is tried again at the next call, so its pen 1 is not kept.
    if (!paleta.creioane.empty()) paleta.alese.emplace(cheie, ales);
    return ales;
}

}  // namespace surse
