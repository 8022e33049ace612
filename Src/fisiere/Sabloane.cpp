/*
 * Prepares the folder, file names and replies for projects and templates. A new project's path
 * comes from PregatesteDosarulProiectelorNoi and then NumeleProiectuluiNou, which needs that
 * folder to test which names are taken. The functions share no state.
 */
#include "fisiere/Sabloane.hpp"

#include <rapidjson/stringbuffer.h>

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "json/NumeVazut.hpp"
#include "json/ScriitorJson.hpp"
#include "platforma/Cai.hpp"
#include "platforma/Ceas.hpp"
#include "platforma/Dosare.hpp"
#include "platforma/Fisiere.hpp"
#include "platforma/Timp.hpp"

namespace fisiere {

namespace {

using platforma::TextLat;

constexpr std::u16string_view kCaractereInterzise = u"\\/:*?\"<>|";

}  // namespace

TextLat PregatesteDosarulProiectelorNoi() {
    const TextLat documente = platforma::AflaDosarSpecial(static_cast<int>(platforma::FelDosarSpecial::Documente));
    if (documente.empty()) return {};
    const TextLat kervo = platforma::UnesteCai(documente, u"Kervo-ai");
    platforma::CreeazaDosar(kervo);
    const TextLat noi = platforma::UnesteCai(kervo, u"Proiecte noi");
    platforma::CreeazaDosar(noi);
    // The folder itself is checked, not the results of the two creations, so one that was already
    // there counts as well.
    return platforma::EsteDosar(noi) ? noi : TextLat();
}

TextLat NumeleProiectuluiNou(const TextLat& dosar, const TextLat& sablon) {
    // The 4 characters cut are the dot and "tpl": "Casa.tpl" gives "Casa". A name with another
    // extension stays whole.
    const TextLat tulpina = platforma::AflaExtensia(sablon) == u"tpl" ? sablon.substr(0, sablon.size() - 4) : sablon;
    const auto acum = std::chrono::duration_cast<std::chrono::seconds>(
        platforma::CeasulCurent().AcumPerete().time_since_epoch());
    std::string data = platforma::FormateazaTimpul(acum.count(), false);
    // Windows refuses a colon in a file name, so "14:07" becomes "14-07".
    std::replace(data.begin(), data.end(), ':', '-');
    const TextLat baza = tulpina + u" - proiect nou " + platforma::Utf16DinUtf8(data);
    TextLat cale = platforma::UnesteCai(dosar, baza + u".pln");
    // Each turn builds the name from `baza` again, so the numbers do not pile up: " (2)" is
    // replaced by " (3)".
    for (int n = 2; n <= 99 && platforma::Exista(cale); ++n)
        cale = platforma::UnesteCai(dosar, baza + u" (" + platforma::Utf16DinUtf8(std::to_string(n)) + u").pln");
    return cale;
}

TextLat NumeleSablonului(const TextLat& nume) {
    // A name is taken whole or replaced whole, never repaired: "a/b.tpl" gives the default name,
    // not "b.tpl".
    const bool sigur =
        !nume.empty() && platforma::AflaExtensia(nume) == u"tpl" &&
        nume.find_first_of(kCaractereInterzise) == TextLat::npos &&
        nume.size() <= comenzi::kNumeMaximGazda && !comenzi::AreCaractereAscunse(platforma::Utf8DinUtf16(nume)) &&
        !platforma::EsteNumeDeDispozitiv(nume);
    return sigur ? nume : TextLat(kSablonulImplicit);
}

std::string FormateazaMarimeaMB(std::uint64_t octeti) {
    // Room enough for any count: the largest 64-bit one gives "17592186044416.0 MB", 19
    // characters. The limit of 94371840 bytes reads "90.0 MB".
    char text[64];
    std::snprintf(text, sizeof text, "%.1f MB", static_cast<double>(octeti) / 1048576.0);
    return text;
}

std::string ScrieRaspunsulSablonului(const std::string& cheie, bool flag,
                                     const std::vector<std::pair<std::string, std::string>>& texte,
                                     std::uint64_t octeti) {
    rapidjson::StringBuffer tampon;
    comenzi::Scriitor scriitor(tampon);
    scriitor.StartObject();
    scriitor.Key(cheie.c_str(), static_cast<rapidjson::SizeType>(cheie.size()));
    scriitor.Bool(flag);
    for (const auto& [k, v] : texte) {
        // The lengths go with the pointers, so a zero byte inside a text does not end it early.
        scriitor.Key(k.c_str(), static_cast<rapidjson::SizeType>(k.size()));
        scriitor.String(v.c_str(), static_cast<rapidjson::SizeType>(v.size()));
    }
    if (octeti != 0) {
        scriitor.Key("octeti");
        scriitor.Uint64(octeti);
    }
    scriitor.EndObject();
    return std::string(tampon.GetString(), tampon.GetSize());  // json: the writer's output, copied whole
}

}  // namespace fisiere
