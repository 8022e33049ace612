#include "baza/ScrieCheie.hpp"

#include <algorithm>
#include <cmath>

#include "baza/Utf8DinUniString.hpp"

void ScrieCheieIntreg(comenzi::Scriitor& scriitor, const char* cheie, std::int32_t valoare) {
    scriitor.Key(cheie);
    scriitor.Int(valoare);
}

void ScrieCheieRotunjit(comenzi::Scriitor& scriitor, const char* cheie, double x, int n) {
    scriitor.Key(cheie);
    // RapidJSON writes nothing at all for a non-finite double, which would leave the key without a value.
    if (!std::isfinite(x)) {
        scriitor.Null();
        return;
    }
    const double p = std::pow(10.0, n);
    const double rotunjit = std::round(x * p) / p;
    // Only a number so large that x * p overflows gets here unrounded; it has no digits left at n decimals.
    scriitor.Double(std::isfinite(rotunjit) ? rotunjit : x);
}

void ScrieCheieText(comenzi::Scriitor& scriitor, const char* cheie, const std::string& valoare) {
    scriitor.Key(cheie);
    comenzi::ScrieValoareText(scriitor, valoare);
}

void ScrieCheieUniString(comenzi::Scriitor& scriitor, const char* cheie, const GS::UniString& valoare) {
    ScrieCheieText(scriitor, cheie, Utf8DinUniString(valoare));
}

namespace comenzi {

void ScrieValoareText(Scriitor& scriitor, std::string_view text, std::size_t bucata) {
    bucata = std::clamp<std::size_t>(bucata, 1, kBucataText);
    if (text.size() <= bucata) {
        scriitor.String(text.data(), static_cast<rapidjson::SizeType>(text.size()));
        return;
    }
    // Each piece is escaped by a writer of its own; without its quotes it is the piece's part of the string,
    // since RapidJSON escapes byte by byte. The whole string then goes in as one raw value.
    std::string json = "\"";
    json.reserve(text.size() + 2);
    rapidjson::StringBuffer tampon;
    for (std::size_t inceput = 0; inceput < text.size(); inceput += bucata) {
        const std::size_t lungime = std::min(bucata, text.size() - inceput);
        tampon.Clear();
        Scriitor piesa(tampon);
        piesa.String(text.data() + inceput, static_cast<rapidjson::SizeType>(lungime));
        json.append(tampon.GetString() + 1, tampon.GetSize() - 2);
    }
    json += '"';
    scriitor.RawValue(json.data(), json.size(), rapidjson::kStringType);
}

}  // namespace comenzi
