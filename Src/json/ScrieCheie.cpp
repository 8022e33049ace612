#include "json/ScrieCheie.hpp"

#include <algorithm>
#include <cmath>

#include "json/Utf8DinUniString.hpp"

namespace comenzi {

void ScrieCheieIntreg(comenzi::Scriitor& scriitor, std::string_view cheie, std::int32_t valoare) {
    comenzi::ScrieCheia(scriitor, cheie);
    scriitor.Int(valoare);
}

void ScrieCheieRotunjit(comenzi::Scriitor& scriitor, std::string_view cheie, double x, int n) {
    comenzi::ScrieCheia(scriitor, cheie);
    comenzi::ScrieValoareRotunjita(scriitor, x, n);
}

void ScrieCheieNumar(comenzi::Scriitor& scriitor, std::string_view cheie, double x) {
    comenzi::ScrieCheia(scriitor, cheie);
    comenzi::ScrieValoareNumar(scriitor, x);
}

void ScrieCheieBool(comenzi::Scriitor& scriitor, std::string_view cheie, bool valoare) {
    comenzi::ScrieCheia(scriitor, cheie);
    scriitor.Bool(valoare);
}

void ScrieCheieText(comenzi::Scriitor& scriitor, std::string_view cheie, std::string_view valoare) {
    comenzi::ScrieCheia(scriitor, cheie);
    comenzi::ScrieValoareText(scriitor, valoare);
}

void ScrieCheieUniString(comenzi::Scriitor& scriitor, std::string_view cheie, const GS::UniString& valoare) {
    ScrieCheieText(scriitor, cheie, Utf8DinUniString(valoare));
}

void ScrieCheieListaDeTexte(comenzi::Scriitor& scriitor, std::string_view cheie,
                            const std::vector<std::string>& texte) {
    comenzi::ScrieCheia(scriitor, cheie);
    scriitor.StartArray();
    for (const std::string& text : texte) comenzi::ScrieValoareText(scriitor, text);
    scriitor.EndArray();
}

void ScrieCheia(Scriitor& scriitor, std::string_view cheie) {
    scriitor.Key(cheie.data(), static_cast<rapidjson::SizeType>(cheie.size()));
}

void ScrieValoareRotunjita(Scriitor& scriitor, double x, int n) {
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

void ScrieValoareNumar(Scriitor& scriitor, double x) { ScrieValoareRotunjita(scriitor, x, 4); }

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
