#include "modelare/noi/UsaFereastra.hpp"

#include <cmath>
#include <string_view>

#include "Api/ApelElementeDetalii.hpp"
#include "json/CitireOperatie.hpp"
#include "json/NumarDeEtaj.hpp"
#include "json/Utf8DinUniString.hpp"
#include "json/CitestePuncte.hpp"
#include "citire/ObiectulDePlasat.hpp"
#include "modelare/ajutoare/texte/TexteOperatiei.hpp"
#include "modelare/noi/GasestePeretelePrinPunct.hpp"
#include "setari/CiteazaText.hpp"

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

std::string Marime(double x) { return x > 0.0 ? FormateazaCuPunct(x) : "?"; }

// What a "usa" or "fereastra" operation says, read whole before the host is asked for the part and the wall.
struct CerereDeGol {
    bool are_obiect = false;
    std::string obiect;  // the library part's id or name; not given, the tool's own part stays
    // The wall: under `punct` on a story, or named by `perete` with the place along it.
    bool dupa_punct = false;
    API_Coord punct;
    std::string refuz_punct;  // the point's refusal, told after the part's
    citire::NumarDeEtaj etaj;
    bool are_perete = false, are_pozitie = false;
    std::string perete;
    double pozitie = 0.0;
    double latime = 0.0, inaltime = 0.0;  // metres; 0 keeps the tool's
    bool are_parapet = false;
    double parapet = 0.0;
    std::string refuz_marimi;  // told after the wall's
};

// "" or the refusal of the part's name; the other refusals are kept for their turn.
std::string CitesteCerereaDeGol(const rapidjson::Value& intrare, CerereDeGol& c) {
    c = CerereDeGol{};
    // The part's lookup bounds its name itself: read for its hidden characters only.
    comenzi::CitireOperatie nume(intrare);
    if (!nume.NumeTaiat("obiect", c.obiect, std::string::npos, &c.are_obiect).Refuz().empty()) return nume.Refuz();
    comenzi::CitireOperatie citire(intrare);
    c.dupa_punct = citire.Exista("punct") && !citire.Exista("perete");
    if (c.dupa_punct) c.refuz_punct = CitestePunct(intrare, "punct", c.punct);
    citire.Etaj("etaj", c.etaj).TextOptional("perete", c.perete, &c.are_perete);
    citire.NumarOptional("pozitie", c.pozitie, &c.are_pozitie);
    constexpr std::string_view kMarimi = "lățimea, înălțimea sau parapetul nu arată a metri";
    citire.NumarOptional("latime", c.latime, 0.0, 20.0, kMarimi);
    citire.NumarOptional("inaltime", c.inaltime, 0.0, 20.0, kMarimi);
    citire.NumarOptional("parapet", c.parapet, 0.0, 20.0, kMarimi, &c.are_parapet);
    c.refuz_marimi = citire.Refuz();
    return {};
}

}  // namespace

std::string PregatesteUsaFereastra(const rapidjson::Value& intrare, Operatie& o) {
    const Cuvinte& cuvinte = o.tip == "usa" ? kUsa : kFereastra;
    CerereDeGol cerere;
    if (std::string eroare = CitesteCerereaDeGol(intrare, cerere); !eroare.empty()) return eroare;

    // 1. The library part, when one is named; else the tool's own part stays.
    o.index_piesa = 0;
    o.id_piesa.clear();
    o.nume_atribut = GS::UniString();
    if (cerere.are_obiect) {
        API_LibPart piesa;
        std::string fel;
        if (std::string eroare = citire::GasesteObiectulDePlasat(cerere.obiect, piesa, fel); !eroare.empty())
            return eroare;
        if (fel != cuvinte.fel) return "„" + cerere.obiect + "” nu e " + cuvinte.ce + " din bibliotecă";
        o.index_piesa = piesa.index;
        o.id_piesa = citire::IdulPiesei(piesa);
        o.nume_atribut = GS::UniString(piesa.docu_UName);
    }

    // 2. The wall: named with its place along it, or found under a point.
    API_Guid perete;
    double distanta = 0.0;
    if (cerere.dupa_punct) {
        if (!cerere.refuz_punct.empty()) return cerere.refuz_punct;
        if (std::string eroare = GasestePeretelePrinPunct(cerere.punct, cerere.etaj, perete, distanta);
            !eroare.empty())
            return eroare;
    } else {
        if (!cerere.are_perete || !cerere.are_pozitie)
            return std::string(cuvinte.cui) +
                   " dai `perete` (guid-ul peretelui-gazdă) și `pozitie` (metri de la capătul de început al "
                   "peretelui până la mijlocul golului), sau `punct` [[x, y]] pe perete și `etaj`";
        distanta = cerere.pozitie;
        perete.DinText(cerere.perete);  // no GUID: the null one, which no element has
    }
    o.dupa_punct = cerere.dupa_punct;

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
    // 6. Sizes that look like metres.
    if (!cerere.refuz_marimi.empty()) return cerere.refuz_marimi;
    o.latime = cerere.latime;
    o.inaltime = cerere.inaltime;
    o.are_parapet = cerere.are_parapet;
    o.parapet = cerere.parapet;

    // 7. Within the wall; without a width the opening is taken as 0.6 m wide.
    const double h = o.latime > 0.0 ? o.latime / 2.0 : 0.3;
    if (!(o.pozitie >= h && o.pozitie <= lungime - h))
        return "golul iese din perete: peretele are " + FormateazaCuPunct(lungime) +
               " m, iar mijlocul golului trebuie să fie între " + FormateazaCuPunct(h) + " și " +
               FormateazaCuPunct(lungime - h) + " m de la capătul de început";

    // 8. The sentence.
    o.descriere = cuvinte.titlu;
    if (o.index_piesa > 0) o.descriere += " " + setari::CiteazaNumele(comenzi::Utf8DinUniString(o.nume_atribut));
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
