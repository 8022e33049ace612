// The section "cote_nivel": the two reference levels read, renamed and moved through the host's preferences.
#include "setari/sectiuni/SectiuneaCoteNivel.hpp"

#include <string>

#include "Api/ApelPreferinte.hpp"
#include "json/CitireOperatie.hpp"
#include "json/Utf8DinUniString.hpp"
#include "model/ExplicaRefuzul.hpp"
#include "model/FormateazaNumar.hpp"
#include "setari/AdaugaParteaDescrierii.hpp"
#include "setari/CiteazaText.hpp"
#include "setari/SectiuneSetari.hpp"

namespace setari {

namespace {

// Both bounds are in metres and are themselves accepted: -1000 and 9000 pass, 9000.5 is refused.
constexpr double kCotaMinima = -1000.0;
constexpr double kCotaMaxima = 9000.0;

// One level of the request: named by the parameters (whatever its value), its new name and elevation.
struct CerereNivel {
    bool dat = false;
    std::string nume;  // "" keeps the host's
    // Tells a given elevation of 0 from none given, since `valoare` is 0.0 in both cases.
    bool are_valoare = false;
    double valoare = 0.0;
};

// Returns nothing: a refusal stays in `citire`, so the caller has to ask for it before using the
// levels.
void CitesteNivelul(comenzi::CitireOperatie& citire, const char* cheie, CerereNivel& nivel) {
    nivel.dat = citire.Exista(cheie);
    citire.Obiect(cheie, "", "", [&](comenzi::CitireOperatie& n) {
        n.NumeOptional("nume", nivel.nume);
        constexpr std::string_view kCotaGresita = "`valoare_m` e cota în metri";
        n.NumarDat("valoare_m", nivel.valoare, kCotaGresita, &nivel.are_valoare);
        if (nivel.are_valoare && (nivel.valoare < kCotaMinima || nivel.valoare > kCotaMaxima)) n.Refuza(kCotaGresita);
    }, comenzi::Calea::Proprie);  // the operation names a level's `nume` alone
}

// The level's name and elevation written over the host's, and its piece of the description.
void PuneNivelul(const CerereNivel& cerut, GS::UniString& nume, double& cota, std::string& descriere) {
    // `nume` and `cota` arrive holding the host's current values, so a part the request leaves out
    // survives. With the host at 0 m and a request giving just a name, the new name is described
    // with 0 m.
    if (!cerut.nume.empty()) nume = comenzi::UniStringDinUtf8(cerut.nume);
    if (cerut.are_valoare) cota = cerut.valoare;
    AdaugaParteaDescrierii(descriere,
                           CiteazaNumele(comenzi::Utf8DinUniString(nume)) + " = " + modelare::FormateazaNumar(cota, 3) + " m");
}

}  // namespace

// Leaves `cote` pointing at the name strings inside the same `schimbare`, so a later edit of
// `nume_1` or `nume_2` is what a write through `cote` sends. A plain copy of the object would
// still point at the strings of the first one.
bool CitesteCoteleDeReferinta(SchimbareCoteNivel& schimbare) {
    schimbare.cote = {&schimbare.nume_1, &schimbare.nume_2};
    if (api::CitestePreferintele(APIPrefs_ReferenceLevelsID, &schimbare.cote) != NoError) return false;
    // If the call left another pointer here, its text is copied and the pointer is set back to our
    // string; without that, a new name put in `nume_1` would not reach the write. A null pointer
    // leaves `nume_1` as it was.
    if (schimbare.cote.name1 != &schimbare.nume_1) {
        if (schimbare.cote.name1 != nullptr) schimbare.nume_1 = *schimbare.cote.name1;
        schimbare.cote.name1 = &schimbare.nume_1;
    }
    if (schimbare.cote.name2 != &schimbare.nume_2) {
        if (schimbare.cote.name2 != nullptr) schimbare.nume_2 = *schimbare.cote.name2;
        schimbare.cote.name2 = &schimbare.nume_2;
    }
    return true;
}

// Shared by proposing and applying; it changes `schimbare` and `descriere` but writes nothing to
// the host. The host's levels must be read before the request is laid over them, because the whole
// structure is written back later.
std::string PregatesteCoteNivel(const rapidjson::Value& op, SchimbareCoteNivel& schimbare, std::string& descriere) {
    CerereNivel nivel_1, nivel_2;
    comenzi::CitireOperatie citire(op);
    CitesteNivelul(citire, "nivel_1", nivel_1);
    CitesteNivelul(citire, "nivel_2", nivel_2);
    if (!citire.Refuz().empty()) return citire.Refuz();
    if (!CitesteCoteleDeReferinta(schimbare)) return "Archicad n-a dat cotele de referință";
    if (nivel_1.dat) PuneNivelul(nivel_1, schimbare.nume_1, schimbare.cote.level1val, descriere);
    if (nivel_2.dat) PuneNivelul(nivel_2, schimbare.nume_2, schimbare.cote.level2val, descriere);
    return nivel_1.dat || nivel_2.dat ? "" : "la cote_nivel dai nivel_1 și/sau nivel_2, cu nume și valoare_m";
}

void CitesteCoteNivel(comenzi::Raspuns& obiect) {
    SchimbareCoteNivel cote;
    // When the host gives no levels, both objects are left out of the answer and just the flag
    // below is written.
    if (CitesteCoteleDeReferinta(cote)) {
        obiect.Obiect("nivel_1", [&](comenzi::Raspuns& nivel) {
            nivel.Text("nume", comenzi::Utf8DinUniString(cote.nume_1)).Numar("valoare_m", cote.cote.level1val);
        });
        obiect.Obiect("nivel_2", [&](comenzi::Raspuns& nivel) {
            nivel.Text("nume", comenzi::Utf8DinUniString(cote.nume_2)).Numar("valoare_m", cote.cote.level2val);
        });
    }
    obiect.Bool("se_poate_schimba", true);
}

std::string PropuneCoteNivel(const rapidjson::Value& op, SchimbareSetare& schimbare) {
    if (schimbare.actiune != "modifica") return "la cote_nivel, `actiune` e modifica";
    SchimbareCoteNivel cote;
    std::string descriere;
    if (std::string eroare = PregatesteCoteNivel(op, cote, descriere); !eroare.empty()) return eroare;
    schimbare.descriere = "Cotele de referință: " + descriere;
    return "";
}

// The host may take the elevations and keep its own names: the change is made, and the user is told.
std::string AplicaCoteNivel(const rapidjson::Value& op, SchimbareSetare& schimbare) {
    // Built again from the host's present state, so a level the request doesn't name keeps its
    // value of now, not that of the proposal.
    SchimbareCoteNivel cote;
    std::string descriere;
    if (std::string eroare = PregatesteCoteNivel(op, cote, descriere); !eroare.empty()) return eroare;
    if (const GSErrCode cod = api::ScriePreferintele(APIPrefs_ReferenceLevelsID, &cote.cote); cod != NoError)
        return modelare::ExplicaRefuzul(cod);
    // A second object, so the names read back can be compared with those sent. If this read fails,
    // the write still counts as done and no warning is set.
    SchimbareCoteNivel luate;
    if (CitesteCoteleDeReferinta(luate) && (luate.nume_1 != cote.nume_1 || luate.nume_2 != cote.nume_2))
        schimbare.atentie = "Archicad a luat valorile, dar nu și numele cotelor de referință: omul le redenumește din "
                            "Options > Project Preferences > Reference Levels";
    return "";
}

}  // namespace setari
