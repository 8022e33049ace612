/*
 * Builds the rows listed for the project's info fields, with the computed fields placed among
 * them, and the two date autotexts. One static table describes the computed fields; both the
 * listing and the key test read it, so the two agree on which fields are computed. The values are
 * joined anew at each listing and nothing is written back to `info`.
 */
#include "Simulata/Proiect/CampuriCalculate.hpp"

#include <algorithm>
#include <array>
#include <chrono>
#include <initializer_list>
#include <string>

namespace simulata {

namespace {

struct CampCalculat {
    const char16_t* cheie;
    const char16_t* eticheta;
    std::initializer_list<const char16_t*> surse;  // in the order their values are joined
    const char16_t* separator;
};

const std::array<CampCalculat, 2>& CampurileCalculate() {
    static const std::array<CampCalculat, 2> campuri{{
        {u"SITEFULLADDRESS", u"Adresa completă a amplasamentului",
         {u"SITEADDRESS1", u"SITEADDRESS2", u"SITEADDRESS3", u"SITECITY", u"SITEPOSTCODE", u"SITECOUNTRY"}, u", "},
        {u"CLIENT_FULLNAME", u"Numele complet al beneficiarului", {u"CLIENT_FIRSTNAME", u"CLIENT_FAMILYNAME"}, u" "},
    }};
    return campuri;
}

// An empty text counts as blank too, since all_of holds on an empty range; of the white space,
// just spaces and tabs count.
bool EsteGol(const GS::UniString& text) {
    return std::all_of(text.Unitati().begin(), text.Unitati().end(), [](char16_t c) { return c == u' ' || c == u'\t'; });
}

// A field marked `propriu` is passed over even when its key equals a source's, so it can't feed a
// computed value.
const CampInfoProiect* Sursa(const std::vector<CampInfoProiect>& info, const char16_t* cheie) {
    for (const CampInfoProiect& camp : info)
        if (!camp.propriu && camp.cheie == GS::UniString(cheie)) return &camp;
    return nullptr;
}

bool EsteSursa(const CampCalculat& calculat, const GS::UniString& cheie) {
    return std::any_of(calculat.surse.begin(), calculat.surse.end(), [&](const char16_t* sursa) { return cheie == GS::UniString(sursa); });
}

}  // namespace

API_RanduriInfo RandurileCuCeleCalculate(const std::vector<CampInfoProiect>& info, bool proprii, bool ale_gazdei) {
    API_RanduriInfo randuri;
    // One flag for each entry of CampurileCalculate, by the same index; the two sizes must change
    // together.
    std::array<bool, 2> listat{};
    for (const CampInfoProiect& camp : info) {
        if (camp.propriu ? !proprii : !ale_gazdei) continue;
        randuri.push_back({camp.eticheta, camp.cheie, camp.valoare});
        // Computed rows hang on fields not marked `propriu`, so they appear only when `ale_gazdei`
        // is set.
        if (camp.propriu) continue;
        for (std::size_t i = 0; i < CampurileCalculate().size(); ++i) {
            const CampCalculat& calculat = CampurileCalculate()[i];
            // The flag keeps a second source from adding the row again: with both SITECITY and
            // SITECOUNTRY held, the address follows whichever stands first in `info`.
            if (listat[i] || !EsteSursa(calculat, camp.cheie)) continue;
            listat[i] = true;
            GS::UniString valoare;
            // The parts follow the table's order, not that of `info`. Blank ones are skipped with
            // their separator: "A", a blank and "B" give "A, B". When all are blank, the row is
            // still listed with an empty value.
            for (const char16_t* cheie : calculat.surse) {
                const CampInfoProiect* sursa = Sursa(info, cheie);
                if (sursa == nullptr || EsteGol(sursa->valoare)) continue;
                if (!valoare.IsEmpty()) valoare += GS::UniString(calculat.separator);
                valoare += sursa->valoare;
            }
            randuri.push_back({GS::UniString(calculat.eticheta), GS::UniString(calculat.cheie), valoare});
        }
    }
    return randuri;
}

bool EsteCampCalculat(const GS::UniString& cheie) {
    return std::any_of(CampurileCalculate().begin(), CampurileCalculate().end(),
                       [&](const CampCalculat& calculat) { return cheie == GS::UniString(calculat.cheie); });
}

API_RanduriInfo AutotexteleDeData() {
    static constexpr const char* kLuni[] = {"ianuarie", "februarie", "martie",     "aprilie", "mai",       "iunie",
                                            "iulie",    "august",    "septembrie", "octombrie", "noiembrie", "decembrie"};
    // Flooring to whole days drops the time of day, and year_month_day turns the day count into a
    // calendar date.
    const std::chrono::year_month_day azi{std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now())};
    const unsigned zi = static_cast<unsigned>(azi.day()), luna = static_cast<unsigned>(azi.month());
    const int an = static_cast<int>(azi.year());
    const std::string doua_cifre = std::string(zi < 10 ? "0" : "") + std::to_string(zi);
    // Day 5 of month 3 starts the short form as "05.03." and the long one as "5 martie"; the
    // month's name is at index 2, as the array counts from zero.
    const std::string scurta = doua_cifre + (luna < 10 ? ".0" : ".") + std::to_string(luna) + "." + std::to_string(an);
    const std::string lunga = std::to_string(zi) + " " + kLuni[luna - 1] + " " + std::to_string(an);
    return {{GS::UniString(u"Data (scurtă)"), GS::UniString(u"SHORTDATE"), GS::UniString::DinUtf8(scurta)},
            {GS::UniString(u"Data (lungă)"), GS::UniString(u"LONGDATE"), GS::UniString::DinUtf8(lunga)}};
}

}  // namespace simulata
