#include "setari/atribute/NumeDeAfisat.hpp"

#include <cstdio>

#include "json/NumeVazut.hpp"
#include "json/Utf8DinUniString.hpp"

namespace setari {

bool EsteNumeleStratuluiGazdei(const GS::UniString& nume) {
    return nume.GetLength() == 1 && nume.Unitati()[0] < u' ';
}

std::string NumeDeAfisat(const GS::UniString& nume) {
    return comenzi::Utf8DinUniString(EsteNumeleStratuluiGazdei(nume) ? GS::UniString(kNumeleStratuluiGazdei) : nume);
}

std::string NumeInDialog(const GS::UniString& nume) {
    if (EsteNumeleStratuluiGazdei(nume)) return NumeDeAfisat(nume);
    const std::u16string_view unitati = nume.Unitati();
    std::u16string aratat;
    aratat.reserve(unitati.size());
    for (std::size_t i = 0; i < unitati.size(); ++i) {
        std::uint32_t c = unitati[i];
        const bool pereche = c >= 0xD800 && c <= 0xDBFF && i + 1 < unitati.size() && unitati[i + 1] >= 0xDC00 &&
                             unitati[i + 1] <= 0xDFFF;
        if (pereche) c = 0x10000 + ((c - 0xD800) << 10) + (unitati[i + 1] - 0xDC00);
        if (!comenzi::EsteCaracterAscuns(c)) {
            aratat += unitati.substr(i, pereche ? 2 : 1);
        } else {
            char scris[16];
            std::snprintf(scris, sizeof scris, "U+%04X", static_cast<unsigned>(c));
            aratat += u'\u27E8';
            for (const char* p = scris; *p != '\0'; ++p) aratat += static_cast<char16_t>(*p);
            aratat += u'\u27E9';
        }
        if (pereche) ++i;
    }
    return comenzi::Utf8DinUniString(GS::UniString(aratat));
}

}  // namespace setari
