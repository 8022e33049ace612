/*
 * Adds one new layer to the drawing it is given, then pairs of a large closed square and a closed
 * polyline collapsed to a point, then the labels. The lambdas share the layer index and a running
 * number, so the order of the calls settles which GUID each element gets. Positions come from the
 * loop index alone, which keeps the result repeatable.
 */
#include "Generator/ContururiSuprapuse.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

namespace generator {

namespace {

using namespace simulata;

constexpr double kLaturaSuprapusa = 5000.0, kPasSuprapuse = 10.0;
constexpr int kSuprapusePeRand = 100;

// The n-th GUID of the overlapping parcels, with the version and variant bits set.
GS::Guid GuidulSuprapus(std::uint64_t n) {
    std::array<std::uint8_t, 16> octeti{0x53, 0x55, 0x50, 0x52, 0x2D, 0x00, 0x50, 0x00, 0x80};
    // Seven bytes go in from the end, so octeti[8] keeps its variant bits; n = 258 ends in 01 02.
    for (int i = 0; i < 7; ++i) octeti[15 - i] = static_cast<std::uint8_t>(n >> (8 * i));
    return GS::Guid(octeti);
}

}  // namespace

Model ContururiSuprapuse(Model model, int numar_contururi, int numar_etichete) {
    int strat = 1;
    // One past the highest layer index in use, so no existing layer is shared: layers 2 to 5 give
    // 6, and no layers give 1.
    for (const Atribut& a : model.atribute)
        if (a.tip == TipAtribut::Strat) strat = std::max(strat, a.index + 1);
    model.atribute.push_back(Atribut{TipAtribut::Strat, strat, GS::UniString(u"Parcele suprapuse"), {}, {}, {}, {}});
    std::uint64_t numar = 0;
    const auto nou = [&](TipElement tip) {
        Element e;
        e.guid = GuidulSuprapus(++numar);
        e.tip = tip;
        e.etaj = 0;
        e.strat = strat;
        return e;
    };
    const auto polilinie = [&](const std::vector<Punct>& puncte) {
        Element e = nou(TipElement::Polilinie);
        e.contur = puncte;
        e.tipizate.Ale<CampuriPolilinie>().inchisa_pune(true);
        model.elemente.Adauga(std::move(e));
    };
    for (int i = 0; i < numar_contururi; ++i) {
        // 64 bits wide because n * 104729 leaves the int range from n = 20506 on.
        const std::int64_t n = i;
        const double x = static_cast<double>(n % kSuprapusePeRand) * kPasSuprapuse, y = static_cast<double>(n / kSuprapusePeRand) * kPasSuprapuse;
        polilinie({{x, y}, {x + kLaturaSuprapusa, y}, {x + kLaturaSuprapusa, y + kLaturaSuprapusa}, {x, y + kLaturaSuprapusa}});
        // A point among the squares, drawn as a closed polyline.
        const Punct p{static_cast<double>(n * 7919 % 4999) + 0.5, static_cast<double>(n * 104729 % 4999) + 0.5};
        polilinie({p, p, p, p});
    }
    for (std::int64_t i = 0; i < numar_etichete; ++i) {
        Element e = nou(TipElement::Text);
        // The remainders keep both coordinates within 1000 to 3999; label 1 lands at (2919, 3729).
        e.pozitie = {1000.0 + static_cast<double>(i * 7919 % 3000), 1000.0 + static_cast<double>(i * 104729 % 3000)};
        e.nume = GS::UniString::DinUtf8("998877");
        model.elemente.Adauga(std::move(e));
    }
    return model;
}

}  // namespace generator
