#include "modelare/UsaFereastra.hpp"

#include <cmath>

#include "ApelElementeDetalii.hpp"
#include "baza/MembriJson.hpp"
#include "baza/Utf8DinUniString.hpp"
#include "citire/ObiectulDePlasat.hpp"
#include "modelare/GasestePeretelePrinPunct.hpp"
#include "modelare/TexteOperatiei.hpp"

namespace modelare {

namespace {

// The words of a door's texts and of a window's.
struct Cuvinte {
    const char* ce;     // "o ușă"
    const char* cui;    // "la ușă"
    const char* titlu;  // "Ușă nouă"
    const char* fel;    // the library kind it takes
};

constexpr Cuvinte kUsa{"o ușă", "la ușă", "Ușă nouă", "usa"};
constexpr Cuvinte kFereastra{"o fereastră", "la fereastră", "Fereastră nouă", "fereastra"};

bool EsteText(const rapidjson::Value& obiect, const char* cheie) {
    const auto gasit = obiect.FindMember(cheie);
    return gasit != obiect.MemberEnd() && gasit->value.IsString();
}

std::string Marime(double x) { return x > 0.0 ? FormateazaCuPunct(x) : "?"; }

}  // namespace

std::string PregatesteUsaFereastra(const rapidjson::Value& intrare, Operatie& o) {
    const Cuvinte& cuvinte = o.tip == "usa" ? kUsa : kFereastra;

    // 1. The library part, when one is named; else the tool's own part stays.
    o.index_piesa = 0;
    o.nume_atribut = GS::UniString();
    if (EsteText(intrare, "obiect")) {
        const std::string cerut = comenzi::IaText(intrare, "obiect");
        API_LibPart piesa;
        std::string fel;
        if (std::string eroare = citire::GasesteObiectulDePlasat(cerut, piesa, fel); !eroare.empty()) return eroare;
        if (fel != cuvinte.fel) return "„" + cerut + "” nu e " + cuvinte.ce + " din bibliotecă";
        o.index_piesa = piesa.index;
        o.nume_atribut = GS::UniString(piesa.docu_UName);
    }

    // 2. The wall: named with its place along it, or found under a point.
    API_Guid perete;
    double distanta = 0.0;
    const bool dupa_punct = intrare.HasMember("punct") && !intrare.HasMember("perete");
    if (dupa_punct) {
        if (std::string eroare = GasestePeretelePrinPunct(intrare, perete, distanta); !eroare.empty()) return eroare;
    } else {
        if (!EsteText(intrare, "perete") || !comenzi::IaNumar(intrare, "pozitie", distanta))
            return std::string(cuvinte.cui) +
                   " dai `perete` (guid-ul peretelui-gazdă) și `pozitie` (metri de la capătul de început al "
                   "peretelui până la mijlocul golului), sau `punct` [[x, y]] pe perete și `etaj`";
        perete.DinText(comenzi::IaText(intrare, "perete"));  // no GUID: the null one, which no element has
    }
    o.dupa_punct = dupa_punct;

    // 3. The whole wall: it must still be there, be a wall, and be straight.
    API_Element e;
    e.header.guid = perete;
    if (perete.IsNull() || api::CitesteElementul(&e) != NoError) return "peretele-gazdă nu mai e în model";
    if (e.header.typeID != API_WallID) return "elementul dat la `perete` nu e un perete";
    if (e.wall.type == APIWtyp_Poly) return "peretele e poligonal; ușile și ferestrele se pun doar în pereți drepți";
    if (std::abs(e.wall.angle) > 1e-6)
        return "peretele e curb; deocamdată ușile și ferestrele se pun doar în pereți drepți";

    // 4, 5. Its length, its story, and the opening's numbers.
    const double lungime = std::hypot(e.wall.endC.x - e.wall.begC.x, e.wall.endC.y - e.wall.begC.y);
    o.perete_gazda = perete;
    o.etaj = e.header.floorInd;
    o.pozitie = distanta;
    o.latime = CitesteNumarSauImplicit(intrare, "latime", 0.0);
    o.inaltime = CitesteNumarSauImplicit(intrare, "inaltime", 0.0);
    o.parapet = 0.0;
    o.are_parapet = comenzi::IaNumar(intrare, "parapet", o.parapet);
    if (!o.are_parapet) o.parapet = 0.0;

    // 6. Sizes that look like metres.
    auto in_metri = [](double x) { return x >= 0.0 && x <= 20.0; };
    if (!in_metri(o.latime) || !in_metri(o.inaltime) || !in_metri(o.parapet))
        return "lățimea, înălțimea sau parapetul nu arată a metri";

    // 7. Within the wall; without a width the opening is taken as 0.6 m wide.
    const double h = o.latime > 0.0 ? o.latime / 2.0 : 0.3;
    if (!(o.pozitie >= h && o.pozitie <= lungime - h))
        return "golul iese din perete: peretele are " + FormateazaCuPunct(lungime) +
               " m, iar mijlocul golului trebuie să fie între " + FormateazaCuPunct(h) + " și " +
               FormateazaCuPunct(lungime - h) + " m de la capătul de început";

    // 8. The sentence.
    o.descriere = cuvinte.titlu;
    if (o.index_piesa > 0) o.descriere += " „" + comenzi::Utf8DinUniString(o.nume_atribut) + "”";
    o.descriere += " în peretele " + NumesteScurtElementul(perete) + ", la " + FormateazaCuPunct(o.pozitie) +
                   " m de capătul lui";
    if (o.latime > 0.0 || o.inaltime > 0.0) o.descriere += ", " + Marime(o.latime) + " × " + Marime(o.inaltime) + " m";
    if (o.are_parapet) o.descriere += ", parapet " + FormateazaCuPunct(o.parapet) + " m";
    return {};
}

std::string PregatesteUsa(const rapidjson::Value& intrare, Operatie& operatie) {
    return PregatesteUsaFereastra(intrare, operatie);
}
std::string PregatesteFereastra(const rapidjson::Value& intrare, Operatie& operatie) {
    return PregatesteUsaFereastra(intrare, operatie);
}

}  // namespace modelare
