/*
 * Turns an "obiect" entry into a filled `Operatie` and the sentence that describes it, without
 * creating anything. The entry is read whole first, then the library part is looked up, the values
 * are copied over, and the story and the shown sizes are settled. The order of these steps decides
 * which refusal the user sees when several things are wrong.
 */
#include "modelare/noi/Obiect.hpp"

#include <cmath>
#include <string_view>

#include "Api/ApelBiblioteca.hpp"
#include "json/CitireOperatie.hpp"
#include "json/Utf8DinUniString.hpp"
#include "citire/ObiectulDePlasat.hpp"
#include "modelare/ajutoare/gazda/EtajeleOperatiei.hpp"
#include "model/BlocuriGazdei.hpp"
#include "json/ArataAMetri.hpp"
#include "modelare/ajutoare/texte/TexteOperatiei.hpp"
#include "modelare/noi/ParametriiPiesei.hpp"
#include "setari/CiteazaText.hpp"

namespace modelare {

namespace {

// Any other word, "colt" included, is described as the insertion point, matching the fallback of
// PunctulAncorei.
const char* CuvantulAncorei(std::string_view ancora) {
    if (ancora == "centru") return "mijlocul";
    if (ancora == "spate") return "mijlocul spatelui";
    return "punctul de inserare";
}

}  // namespace

// For an object 0.6 wide and 0.4 deep, "centru" gives (0.3, 0.2) and "spate" gives (0.3, 0.4); any
// other word gives the origin.
API_Coord PunctulAncorei(std::string_view ancora, double latime, double adancime) {
    if (ancora == "centru") return {latime / 2.0, adancime / 2.0};
    if (ancora == "spate") return {latime / 2.0, adancime};
    return {0.0, 0.0};
}

std::string CitesteCerereaDeObiect(const rapidjson::Value& intrare, CerereDeObiect& c) {
    c = CerereDeObiect{};
    // The part's lookup bounds its name itself: read for its hidden characters only.
    comenzi::CitireOperatie nume(intrare);
    // The name has its own reader because its refusal is returned at once, while those of the
    // other members wait in `refuz`.
    if (!nume.NumeTaiat("obiect", c.obiect, std::string::npos).Refuz().empty()) return nume.Refuz();
    comenzi::CitireOperatie citire(intrare);
    c.clic = citire.EsteAdevarat("clic");
    // The default anchor depends on `clic`, so `clic` has to be read before `ancora`.
    c.ancora = c.clic ? "centru" : "colt";
    citire.Etaj("etaj", c.etaj).Cuvant("ancora", c.ancora, {"colt", "centru", "spate"}, "`ancora` e colt, centru sau spate");
    if (!c.clic) {
        constexpr std::string_view kLocul =
            "la obiect dai x, y (în metri) sau `clic`: true (omul arată locul în Archicad după „da”)";
        citire.NumarCerut("x", c.x, kLocul).NumarCerut("y", c.y, kLocul);
        if (!ArataAMetri(API_Coord{c.x, c.y})) citire.Refuza(kNuArataAMetri);
    }
    constexpr std::string_view kMarimi = "lățimea sau adâncimea nu arată a metri";
    // The angle has no limits, unlike the sizes and the level.
    citire.NumarOptional("rotire_grade", c.rotire);
    citire.NumarOptional("latime", c.latime, 0.0, 50.0, kMarimi);
    citire.NumarOptional("adancime", c.adancime, 0.0, 50.0, kMarimi);
    citire.NumarOptional("nivel", c.nivel, -100.0, 100.0, "nivelul (față de etaj) nu arată a metri", &c.are_nivel);
    c.refuz = citire.Refuz();
    return {};
}

std::string PregatesteObiect(const rapidjson::Value& intrare, Operatie& o) {
    CerereDeObiect cerere;
    if (std::string eroare = CitesteCerereaDeObiect(intrare, cerere); !eroare.empty()) return eroare;

    // 1, 2. The part, which must be an object or a lamp.
    API_LibPart piesa;
    std::string fel;
    if (std::string eroare = citire::GasesteObiectulDePlasat(cerere.obiect, piesa, fel); !eroare.empty())
        return eroare;
    // The kind is tested only after the part is found, so the refusal can say what the part really
    // is.
    if (fel != "obiect" && fel != "lampa")
        return "„" + cerere.obiect + "” e " + fel +
               "; ușile și ferestrele se pun cu operația usa / fereastra, cu `obiect`";
    o.fel_element = fel == "lampa" ? API_LampID : API_ObjectID;
    o.index_piesa = piesa.index;
    o.id_piesa = citire::IdulPiesei(piesa);
    o.nume_atribut = GS::UniString(piesa.docu_UName);

    // 3-7. The click, the anchor, the place, the angle, the sizes and the level, as read.
    if (!cerere.refuz.empty()) return cerere.refuz;
    o.clic = cerere.clic;
    o.ancora = cerere.ancora;
    o.x1 = cerere.x, o.y1 = cerere.y;
    o.rotire = cerere.rotire;
    o.latime = cerere.latime;
    o.adancime = cerere.adancime;
    o.are_nivel = cerere.are_nivel;
    o.nivel = cerere.nivel;

    // 8. The story.
    if (std::string eroare = CitesteEtajulOperatiei(cerere.etaj, o.etaj); !eroare.empty()) return eroare;

    // 9. The sizes shown: the given ones, else the part's own (0 when the host does not give them).
    double a = 0.0, b = 0.0;
    std::int32_t numar = 0;
    GSHandle parametri = nullptr;
    if (api::ParametriiObiectului(o.index_piesa, &a, &b, &numar, &parametri) != NoError) {
        // Whatever the refused call wrote into the sizes is discarded, so the sentence shows 0 for
        // a size not given.
        a = b = 0.0;
        ElibereazaBlocul(parametri);
    }
    api::ElibereazaParametrii(parametri);  // the arrays' blocks with the list
    // These values serve the sentence alone; `o.latime` and `o.adancime` stay 0 when not given.
    // With 0.9 asked for the width of a 0.6 × 0.4 part, it shows 0.9 × 0.4.
    const double latime = o.latime > 0.0 ? o.latime : a;
    const double adancime = o.adancime > 0.0 ? o.adancime : b;

    // 10. The sentence.
    o.descriere = std::string(o.fel_element == API_LampID ? "Lampă" : "Obiect") + " nou " +
                  setari::CiteazaNumele(comenzi::Utf8DinUniString(o.nume_atribut)) + " (" + FormateazaCuPunct(latime) + " × " +
                  FormateazaCuPunct(adancime) + " m), etajul " + std::to_string(o.etaj);
    if (o.clic) {
        // The anchor point and the angle are left out because the user's click decides them later.
        o.descriere += "; locul și direcția le arăți cu clic în Archicad, după „da”";
    } else {
        o.descriere += std::string(", ") + CuvantulAncorei(o.ancora) + " în " + NumestePunctul(o.x1, o.y1);
        if (o.rotire != 0.0) o.descriere += ", rotit " + FormateazaCuPunct(o.rotire) + "°";
    }
    return {};
}

}  // namespace modelare
