/*
 * Appends the pairs of a flat number list as points, taking the value from the caller's reader and
 * leaving the refusal in that same reader.
 */
#include "json/CitestePunctePlate.hpp"

#include <cstddef>
#include <limits>
#include <string_view>

namespace comenzi {

CitireOperatie& CitestePunctePlate(CitireOperatie& element, std::vector<API_Coord>& puncte, const RegulaListei& regula) {
    const auto refuza = [&](std::string_view mesaj) -> CitireOperatie& {
        return mesaj.empty() ? element : element.Refuza(mesaj);
    };
    if (!element.Refuz().empty()) return element;
    const rapidjson::Value& lista = element.Valoare();
    if (!lista.IsArray()) return refuza(regula.forma);
    // The rule counts points; the list holds two numbers a point.
    constexpr std::size_t kCelMult = std::numeric_limits<std::size_t>::max();
    // The guard keeps the doubling from wrapping: 400 points allow 800 numbers, while the default
    // maximum stays at the type's limit.
    const std::size_t maxim = regula.maxim >= kCelMult / 2 ? kCelMult : 2 * regula.maxim;
    if (lista.Size() > maxim) return refuza(regula.prea_multe);
    if (lista.Size() % 2 != 0) return refuza(regula.element);
    for (rapidjson::SizeType i = 0; i + 1 < lista.Size(); i += 2) {
        const rapidjson::Value& x = lista[i];
        const rapidjson::Value& y = lista[i + 1];
        if (!x.IsNumber() || !y.IsNumber()) {
            if (!regula.element.empty()) return element.Refuza(regula.element);
            // Without an `element` sentence the pair is skipped whole: [1, 2, null, 4] gives just
            // (1, 2).
            continue;
        }
        puncte.push_back({x.GetDouble(), y.GetDouble()});
    }
    // Counts entries, not points appended: a minimum of 3 asks for 6 entries, skipped pairs
    // included.
    if (lista.Size() < 2 * regula.minim) return refuza(regula.prea_putine);
    return element;
}

}  // namespace comenzi
