// The section "cote_nivel": the two reference levels read, renamed and moved through the host's preferences.
#include "setari/SectiuneaCoteNivel.hpp"

#include <string>

#include "Api/ApelPreferinte.hpp"
#include "json/MembriJson.hpp"
#include "json/Utf8DinUniString.hpp"
#include "model/ExplicaRefuzul.hpp"
#include "model/FormateazaNumar.hpp"
#include "setari/AdaugaParteaDescrierii.hpp"
#include "setari/CiteazaText.hpp"
#include "setari/SectiuneSetari.hpp"

namespace setari {

namespace {

// Accepted elevations in metres, both ends included: 9000 passes, 9000.5 is refused.
constexpr double kCotaMinima = -1000.0;
constexpr double kCotaMaxima = 9000.0;

// One level of the request, when the parameters name it: its name and elevation written over the host's.
std::string PregatesteNivelul(const rapidjson::Value& nivel, GS::UniString& nume, double& cota, std::string& descriere) {
    // An absent or empty name leaves the host's name in place, so a request can move a level
    // without renaming it.
    if (const std::string nou = comenzi::IaText(nivel, "nume"); !nou.empty()) nume = comenzi::UniStringDinUtf8(nou);
    if (comenzi::AreMembru(nivel, "valoare_m")) {
        double valoare = 0.0;
        if (!comenzi::IaNumar(nivel, "valoare_m", valoare) || valoare < kCotaMinima || valoare > kCotaMaxima)
            return "`valoare_m` e cota în metri";
        // Assigned only after the range check, so a refused number never reaches `cota`.
        cota = valoare;
    }
    // Describes the level as it will stand, not just what was asked: a request that gives only a
    // name still shows the host's elevation beside it.
    AdaugaParteaDescrierii(descriere,
                           CiteazaText(comenzi::Utf8DinUniString(nume)) + " = " + modelare::FormateazaNumar(cota, 3) + " m");
    return "";
}

}  // namespace

// Reads the levels and guarantees that, on success, `cote.name1` and `cote.name2` point at this
// object's own `nume_1` and `nume_2`. The host may fill the strings it is handed or put its own
// pointers in their place; in the second case the text is copied over, unless the pointer is null,
// and the pointer is set back. Because the pointers refer into the object itself, it must stay
// where it is while `cote` is in use.
bool CitesteCoteleDeReferinta(SchimbareCoteNivel& schimbare) {
    schimbare.cote = {&schimbare.nume_1, &schimbare.nume_2};
    if (api::CitestePreferintele(APIPrefs_ReferenceLevelsID, &schimbare.cote) != NoError) return false;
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

// Editing `nume_1` and `nume_2` is enough to change the names sent to the host, since `cote`
// points at them. A level the operation leaves out keeps the name and elevation just read, which
// matters because both levels are written back together.
std::string PregatesteCoteNivel(const rapidjson::Value& op, SchimbareCoteNivel& schimbare, std::string& descriere) {
    if (!CitesteCoteleDeReferinta(schimbare)) return "Archicad n-a dat cotele de referință";
    bool cerut = false;
    if (const rapidjson::Value* nivel = comenzi::IaMembru(op, "nivel_1")) {
        if (std::string eroare = PregatesteNivelul(*nivel, schimbare.nume_1, schimbare.cote.level1val, descriere);
            !eroare.empty())
            return eroare;
        cerut = true;
    }
    if (const rapidjson::Value* nivel = comenzi::IaMembru(op, "nivel_2")) {
        if (std::string eroare = PregatesteNivelul(*nivel, schimbare.nume_2, schimbare.cote.level2val, descriere);
            !eroare.empty())
            return eroare;
        cerut = true;
    }
    return cerut ? "" : "la cote_nivel dai nivel_1 și/sau nivel_2, cu nume și valoare_m";
}

// If the host gives no levels, neither level object is written, but `se_poate_schimba` still is.
void CitesteCoteNivel(comenzi::Raspuns& obiect) {
    SchimbareCoteNivel cote;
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

// The levels are edited in a local object that is dropped on return; only the description reaches
// the record.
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
    SchimbareCoteNivel cote;
    std::string descriere;
    if (std::string eroare = PregatesteCoteNivel(op, cote, descriere); !eroare.empty()) return eroare;
    if (const GSErrCode cod = api::ScriePreferintele(APIPrefs_ReferenceLevelsID, &cote.cote); cod != NoError)
        return modelare::ExplicaRefuzul(cod);
    // A successful write doesn't prove the names were taken, so the levels are read back into a
    // second object and compared. Just the names are compared, and a failed read-back gives no
    // warning. Either way the result stays "", because the write itself succeeded.
    SchimbareCoteNivel luate;
    if (CitesteCoteleDeReferinta(luate) && (luate.nume_1 != cote.nume_1 || luate.nume_2 != cote.nume_2))
        schimbare.atentie = "Archicad a luat valorile, dar nu și numele cotelor de referință: omul le redenumește din "
                            "Options > Project Preferences > Reference Levels";
    return "";
}

}  // namespace setari
