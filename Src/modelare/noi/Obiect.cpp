#include "modelare/noi/Obiect.hpp"

#include <cmath>

#include "Api/ApelBiblioteca.hpp"
#include "json/CitireOperatie.hpp"
#include "json/MembriJson.hpp"
#include "json/Utf8DinUniString.hpp"
#include "citire/ObiectulDePlasat.hpp"
#include "modelare/ajutoare/gazda/EtajeleOperatiei.hpp"
#include "model/BlocuriGazdei.hpp"
#include "json/ArataAMetri.hpp"
#include "modelare/ajutoare/texte/TexteOperatiei.hpp"
#include "modelare/noi/ParametriiPiesei.hpp"

namespace modelare {

namespace {

const char* CuvantulAncorei(std::string_view ancora) {
    if (ancora == "centru") return "mijlocul";
    if (ancora == "spate") return "mijlocul spatelui";
    return "punctul de inserare";
}

}  // namespace

API_Coord PunctulAncorei(std::string_view ancora, double latime, double adancime) {
    if (ancora == "centru") return {latime / 2.0, adancime / 2.0};
    if (ancora == "spate") return {latime / 2.0, adancime};
    return {0.0, 0.0};
}

std::string PregatesteObiect(const rapidjson::Value& intrare, Operatie& o) {
    // 1, 2. The part, which must be an object or a lamp.
    const std::string cerut = comenzi::CitesteTextOptional(intrare, "obiect");
    API_LibPart piesa;
    std::string fel;
    if (std::string eroare = citire::GasesteObiectulDePlasat(cerut, piesa, fel); !eroare.empty()) return eroare;
    if (fel != "obiect" && fel != "lampa")
        return "„" + cerut + "” e " + fel + "; ușile și ferestrele se pun cu operația usa / fereastra, cu `obiect`";
    o.fel_element = fel == "lampa" ? API_LampID : API_ObjectID;
    o.index_piesa = piesa.index;
    o.nume_atribut = GS::UniString(piesa.docu_UName);

    // 3. Clicks only for the JSON value true.
    o.clic = comenzi::EsteAdevarat(intrare, "clic");

    // 4. The anchor: the middle when the user clicks, else the insertion point.
    o.ancora = comenzi::CitesteTextOptional(intrare, "ancora");
    if (o.ancora.empty()) o.ancora = o.clic ? "centru" : "colt";
    if (o.ancora != "colt" && o.ancora != "centru" && o.ancora != "spate") return "`ancora` e colt, centru sau spate";

    // 5. The place, unless the user clicks it.
    if (!o.clic) {
        constexpr std::string_view kLocul =
            "la obiect dai x, y (în metri) sau `clic`: true (omul arată locul în Archicad după „da”)";
        comenzi::CitireOperatie locul(intrare);
        locul.NumarCerut("x", o.x1, kLocul).NumarCerut("y", o.y1, kLocul);
        if (!locul.Refuz().empty()) return locul.Refuz();
        if (!ArataAMetri(API_Coord{o.x1, o.y1})) return std::string(kNuArataAMetri);
    }

    // 6, 7. The angle, the sizes and the level.
    constexpr std::string_view kMarimi = "lățimea sau adâncimea nu arată a metri";
    o.rotire = o.latime = o.adancime = o.nivel = 0.0;
    comenzi::CitireOperatie citire(intrare);
    citire.NumarOptional("rotire_grade", o.rotire);
    citire.NumarOptional("latime", o.latime, 0.0, 50.0, kMarimi);
    citire.NumarOptional("adancime", o.adancime, 0.0, 50.0, kMarimi);
    citire.NumarOptional("nivel", o.nivel, -100.0, 100.0, "nivelul (față de etaj) nu arată a metri", &o.are_nivel);
    if (!citire.Refuz().empty()) return citire.Refuz();

    // 8. The story.
    if (std::string eroare = CitesteEtajulOperatiei(intrare, o.etaj); !eroare.empty()) return eroare;

    // 9. The sizes shown: the given ones, else the part's own (0 when the host does not give them).
    double a = 0.0, b = 0.0;
    std::int32_t numar = 0;
    GSHandle parametri = nullptr;
    if (api::ParametriiObiectului(o.index_piesa, &a, &b, &numar, &parametri) != NoError) {
        a = b = 0.0;
        ElibereazaBlocul(parametri);
    }
    api::ElibereazaParametrii(parametri);  // the arrays' blocks with the list
    const double latime = o.latime > 0.0 ? o.latime : a;
    const double adancime = o.adancime > 0.0 ? o.adancime : b;

    // 10. The sentence.
    o.descriere = std::string(o.fel_element == API_LampID ? "Lampă" : "Obiect") + " nou „" +
                  comenzi::Utf8DinUniString(o.nume_atribut) + "” (" + FormateazaCuPunct(latime) + " × " +
                  FormateazaCuPunct(adancime) + " m), etajul " + std::to_string(o.etaj);
    if (o.clic) {
        o.descriere += "; locul și direcția le arăți cu clic în Archicad, după „da”";
    } else {
        o.descriere += std::string(", ") + CuvantulAncorei(o.ancora) + " în " + NumestePunctul(o.x1, o.y1);
        if (o.rotire != 0.0) o.descriere += ", rotit " + FormateazaCuPunct(o.rotire) + "°";
    }
    return {};
}

}  // namespace modelare
