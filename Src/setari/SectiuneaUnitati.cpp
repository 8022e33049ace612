// The section "unitati": the working, calculation and dimension units read and changed through the host's
// preferences (kinds 0, 3 and 2).
#include "setari/SectiuneaUnitati.hpp"

#include <array>
#include <string>

#include "Api/ApelPreferinte.hpp"
#include "json/CitireOperatie.hpp"
#include "model/ExplicaRefuzul.hpp"
#include "setari/AdaugaParteaDescrierii.hpp"
#include "setari/SectiuneSetari.hpp"

namespace setari {

namespace {

// Each table serves both directions: NumarulUnitatii turns a request's name into the host's
// number, and NumeleUnitatii turns the number back for answers and descriptions. Names must
// therefore be unique within a table, and so must numbers.
constexpr UnitateNumita UnitatiLungime[] = {{"m", 0}, {"dm", 1}, {"cm", 2}, {"mm", 3}};
// The numbers have gaps and are not positions in the table. A project whose area unit is 1 reads
// as "alta (1)", and a request can't choose that unit.
constexpr UnitateNumita UnitatiArie[] = {{"m2", 0}, {"cm2", 3}, {"mm2", 4}};
constexpr UnitateNumita UnitatiVolum[] = {{"m3", 0}, {"l", 2}, {"cm3", 3}, {"mm3", 4}};
constexpr UnitateNumita UnitatiUnghi[] = {{"grade", 0}, {"grade_minute_secunde", 1}, {"gon", 2}, {"radiani", 3}};

// These sentences list the names of the tables above and are used by both the working and the
// calculation units; a unit added to a table must be added here too.
constexpr char kEroareLungime[] = "lungimea e m, dm, cm sau mm";
constexpr char kEroareArie[] = "aria e m2, cm2 sau mm2";
constexpr char kEroareVolum[] = "volumul e m3, l, cm3 sau mm3";

// The dimension kinds a change may name, with their group in the host's record; the read leaves out the
// radial ones.
struct FelCote {
    const char* nume;
    // A pointer to member lets one loop reach the right group of whichever record it is given:
    // `s.cote.*fel.grup` when changing, `c.*fel.grup` when reading.
    API_DimensionUnit API_DimensionPrefs::*grup;
    bool citit;
};
// The area dimensions are not in this table because their units come from UnitatiArie;
// PregatesteCote and CitesteUnitati handle them after the loop.
constexpr FelCote kFeluriCote[] = {
    {"liniare", &API_DimensionPrefs::linear, true},       {"de_nivel", &API_DimensionPrefs::level, true},
    {"de_cota", &API_DimensionPrefs::elevation, true},    {"usi_ferestre", &API_DimensionPrefs::doorWindow, true},
    {"parapet", &API_DimensionPrefs::sillHeight, true},   {"radiale", &API_DimensionPrefs::radial, false},
};

// A unit named in `cheie` of `obiect`: an empty or missing name leaves `numar` alone; `dat` tells a name was given.
std::string CitesteUnitatea(const rapidjson::Value& obiect, const char* cheie, std::span<const UnitateNumita> tabel,
                            const char* eroare, std::int32_t& numar, bool& dat) {
    const std::string nume = comenzi::IaText(obiect, cheie);
    if (nume.empty()) return "";
    // NumarulUnitatii writes `numar` only on a match, so a refused name also leaves the host's
    // unit in place.
    if (!NumarulUnitatii(tabel, nume, numar)) return eroare;
    // `dat` is only ever raised here, not cleared, so one flag can be passed through a row of
    // calls and ends true if at least one member was given.
    dat = true;
    return "";
}

// Lays the requested members over the working units that PregatesteUnitati has just read from the
// host. The record is later written back whole, so the fields not asked for must keep the values
// read.
std::string PregatesteLucru(const rapidjson::Value& lucru, SchimbareUnitati& s) {
    bool dat = false;
    API_WorkingUnitPrefs& u = s.lucru;
    if (std::string e = CitesteUnitatea(lucru, "lungime", UnitatiLungime, kEroareLungime, u.lengthUnit, dat); !e.empty())
        return e;
    if (std::string e = CitesteUnitatea(lucru, "arie", UnitatiArie, kEroareArie, u.areaUnit, dat); !e.empty()) return e;
    if (std::string e = CitesteUnitatea(lucru, "volum", UnitatiVolum, kEroareVolum, u.volumeUnit, dat); !e.empty())
        return e;
    if (std::string e = CitesteUnitatea(lucru, "unghi", UnitatiUnghi,
                                        "unghiul e grade, grade_minute_secunde, gon sau radiani", u.angleUnit, dat);
        !e.empty())
        return e;
    // The pointers lead into `s.lucru` itself, so CitesteZecimale writes the accepted number
    // straight into the record that will be sent to the host.
    const std::pair<const char*, short*> zecimale[] = {{"zecimale_lungime", &u.lenDecimals},
                                                       {"zecimale_arie", &u.areaDecimals},
                                                       {"zecimale_volum", &u.volumeDecimals},
                                                       {"zecimale_unghi", &u.angleDecimals}};
    for (const auto& [cheie, camp] : zecimale)
        if (std::string e = CitesteZecimale(lucru, cheie, *camp, dat); !e.empty()) return e;
    // Reached only when each member was accepted; a refusal returns earlier and leaves the group
    // marked as not asked for.
    s.are_lucru = dat;
    // The description shows the resulting units, changed or not. With m, m2 and grade in the
    // project, 2 area decimals and a request for just `zecimale_lungime` 3, it reads "m (3 zec.),
    // m2 (2 zec.), grade".
    if (dat)
        AdaugaParteaDescrierii(s.descriere, "unitățile de lucru: " + NumeleUnitatii(UnitatiLungime, u.lengthUnit) +
                                                " (" + std::to_string(u.lenDecimals) + " zec.), " +
                                                NumeleUnitatii(UnitatiArie, u.areaUnit) + " (" +
                                                std::to_string(u.areaDecimals) + " zec.), " +
                                                NumeleUnitatii(UnitatiUnghi, u.angleUnit));
    return "";
}

// Works as PregatesteLucru does, over the calculation record: there is no angle here, but there is
// a switch for using the displayed values.
std::string PregatesteCalcul(const rapidjson::Value& calcul, SchimbareUnitati& s) {
    bool dat = false;
    API_CalcUnitPrefs& u = s.calcul;
    if (std::string e = CitesteUnitatea(calcul, "lungime", UnitatiLungime, kEroareLungime, u.lengthUnit, dat); !e.empty())
        return e;
    if (std::string e = CitesteUnitatea(calcul, "arie", UnitatiArie, kEroareArie, u.areaUnit, dat); !e.empty()) return e;
    if (std::string e = CitesteUnitatea(calcul, "volum", UnitatiVolum, kEroareVolum, u.volumeUnit, dat); !e.empty())
        return e;
    const std::pair<const char*, short*> zecimale[] = {
        {"zecimale_lungime", &u.lenDecimals}, {"zecimale_arie", &u.areaDecimals}, {"zecimale_volum", &u.volDecimals}};
    for (const auto& [cheie, camp] : zecimale)
        if (std::string e = CitesteZecimale(calcul, cheie, *camp, dat); !e.empty()) return e;
    // `dat` follows IaBool's result and not the value stored in the field, so turning the switch
    // off is a change like turning it on.
    if (comenzi::IaBool(calcul, "valorile_afisate_in_calcul", u.useDisplayedValues)) dat = true;
    s.are_calcul = dat;
    if (dat)
        AdaugaParteaDescrierii(s.descriere, "unitățile de calcul: " + NumeleUnitatii(UnitatiArie, u.areaUnit) + " cu " +
                                                std::to_string(u.areaDecimals) + " zecimale");
    return "";
}

// One dimension kind that `cote` names, whatever its value: its unit and decimals written over the host's.
std::string PregatesteFelulDeCote(const rapidjson::Value& fel, const std::string& nume, std::span<const UnitateNumita> tabel,
                                  const std::string& eroare, API_DimensionUnit& grup, std::string& descriere) {
    // Needed by the two readers but not looked at afterwards: naming the kind is enough.
    // `"liniare": {}` is described with the host's present unit and decimals and marks the
    // dimensions for writing.
    bool dat = false;
    if (std::string e = CitesteUnitatea(fel, "unitate", tabel, eroare.c_str(), grup.unit, dat); !e.empty()) return e;
    if (std::string e = CitesteZecimale(fel, "zecimale", grup.decimals, dat); !e.empty()) return e;
    AdaugaParteaDescrierii(descriere, "cotele " + nume + ": " + NumeleUnitatii(tabel, grup.unit) + ", " +
                                          std::to_string(grup.decimals) + " zecimale");
    return "";
}

std::string PregatesteCote(const rapidjson::Value& cote, SchimbareUnitati& s) {
    // Goes by the table's order, not the request's, so the description lists the kinds in a fixed
    // order. A member of `cote` with a name outside the table is not looked at.
    for (const FelCote& fel : kFeluriCote) {
        const rapidjson::Value* membru = comenzi::IaMembru(cote, fel.nume);
        if (membru == nullptr) continue;
        const std::string nume = fel.nume;
        // The error sentence is a temporary that lives until this whole expression ends, and a
        // refusal comes back as a std::string of its own, so the c_str() taken inside doesn't
        // outlast its text.
        if (std::string e = PregatesteFelulDeCote(*membru, nume, UnitatiLungime,
                                                  "cotele " + nume + ": unitatea e m, dm, cm sau mm", s.cote.*fel.grup,
                                                  s.descriere);
            !e.empty())
            return e;
        s.are_cote = true;
    }
    // Handled apart from the loop since an area is named from UnitatiArie: "m2" is accepted here
    // and "m" is refused, the reverse of the kinds above.
    if (const rapidjson::Value* arie = comenzi::IaMembru(cote, "arie")) {
        if (std::string e = PregatesteFelulDeCote(*arie, "de arie", UnitatiArie,
                                                  "cotele de arie: unitatea e m2, cm2 sau mm2", s.cote.area, s.descriere);
            !e.empty())
            return e;
        s.are_cote = true;
    }
    return "";
}

void ScrieUnitateaCotelor(comenzi::Raspuns& obiect, const char* cheie, std::span<const UnitateNumita> tabel,
                          const API_DimensionUnit& grup) {
    obiect.Obiect(cheie, [&](comenzi::Raspuns& fel) {
        fel.Text("unitate", NumeleUnitatii(tabel, grup.unit)).Intreg("zecimale", grup.decimals);
    });
}

}  // namespace

// The comparison is exact and case-sensitive: "mm" gives 3 in the length table, while "MM" gives
// false and leaves `numar` as it was.
bool NumarulUnitatii(std::span<const UnitateNumita> tabel, std::string_view nume, std::int32_t& numar) {
    for (const UnitateNumita& rand : tabel)
        if (rand.nume == nume) {
            numar = rand.numar;
            return true;
        }
    return false;
}

std::string NumeleUnitatii(std::span<const UnitateNumita> tabel, std::int32_t numar) {
    for (const UnitateNumita& rand : tabel)
        if (rand.numar == numar) return std::string(rand.nume);
    // A number outside the table still gets a text, so reading a project with such a unit doesn't
    // fail; the number is kept in brackets.
    return "alta (" + std::to_string(numar) + ")";
}

std::string CitesteZecimale(const rapidjson::Value& obiect, std::string_view cheie, short& zecimale, bool& dat) {
    // A missing member is no error and leaves both `zecimale` and `dat` alone; one that is present
    // must be valid.
    if (!comenzi::AreMembru(obiect, cheie)) return "";
    // Read into a local first, so a refused value such as 6 never reaches the host's record.
    std::int32_t n = 0;
    if (!comenzi::IaIntreg(obiect, cheie, n) || n < 0 || n > 5) return "`" + std::string(cheie) + "` e de la 0 la 5";
    zecimale = static_cast<short>(n);
    dat = true;
    return "";
}

// Shared by the proposal and the applying step: reads the host's three records, then lays the
// request over them. It writes nothing to the host, so the proposal can run it freely.
std::string PregatesteUnitati(const rapidjson::Value& op, SchimbareUnitati& schimbare) {
    // Clears the flags and the description left from an earlier use, since the steps below only
    // raise flags and add to the text.
    schimbare = {};
    // All three records are needed, even when the request names one group; the first failed read
    // stops the rest and refuses the change.
    if (api::CitestePreferintele(APIPrefs_WorkingUnitsID, &schimbare.lucru) != NoError ||
        api::CitestePreferintele(APIPrefs_CalcUnitsID, &schimbare.calcul) != NoError ||
        api::CitestePreferintele(APIPrefs_DimensionsID, &schimbare.cote) != NoError)
        return "Archicad n-a dat preferințele";
    // Each group is an object of its own; one missing or of another type is not asked for.
    comenzi::CitireOperatie citire(op);
    citire.Obiect("lucru", "", "", [&](comenzi::CitireOperatie& g) { return PregatesteLucru(g.Valoare(), schimbare); });
    citire.Obiect("calcul", "", "", [&](comenzi::CitireOperatie& g) { return PregatesteCalcul(g.Valoare(), schimbare); });
    citire.Obiect("cote", "", "", [&](comenzi::CitireOperatie& g) { return PregatesteCote(g.Valoare(), schimbare); });
    // Must come before the check for an empty request: a refused `lucru` leaves its flag false,
    // and the general sentence would hide the real reason.
    if (!citire.Refuz().empty()) return citire.Refuz();
    // A group that is present but gives none of its known members leaves its flag down too, so
    // `"lucru": {}` alone ends here.
    if (!schimbare.are_lucru && !schimbare.are_calcul && !schimbare.are_cote)
        return "la unitati dai măcar unul din grupurile: lucru, calcul, cote";
    schimbare.descriere = "Unități — " + schimbare.descriere;
    return "";
}

void CitesteUnitati(comenzi::Raspuns& obiect) {
    // Each group stands by itself: when the host refuses one record, that member is left out and
    // the others are still written.
    if (API_WorkingUnitPrefs u{}; api::CitestePreferintele(APIPrefs_WorkingUnitsID, &u) == NoError)
        obiect.Obiect("lucru", [&](comenzi::Raspuns& lucru) {
            lucru.Text("lungime", NumeleUnitatii(UnitatiLungime, u.lengthUnit))
                .Intreg("zecimale_lungime", u.lenDecimals)
                .Text("arie", NumeleUnitatii(UnitatiArie, u.areaUnit))
                .Intreg("zecimale_arie", u.areaDecimals)
                .Text("volum", NumeleUnitatii(UnitatiVolum, u.volumeUnit))
                .Intreg("zecimale_volum", u.volumeDecimals)
                .Text("unghi", NumeleUnitatii(UnitatiUnghi, u.angleUnit))
                .Intreg("zecimale_unghi", u.angleDecimals);
        });
    if (API_CalcUnitPrefs u{}; api::CitestePreferintele(APIPrefs_CalcUnitsID, &u) == NoError)
        obiect.Obiect("calcul", [&](comenzi::Raspuns& calcul) {
            calcul.Text("lungime", NumeleUnitatii(UnitatiLungime, u.lengthUnit))
                .Intreg("zecimale_lungime", u.lenDecimals)
                .Text("arie", NumeleUnitatii(UnitatiArie, u.areaUnit))
                .Intreg("zecimale_arie", u.areaDecimals)
                .Text("volum", NumeleUnitatii(UnitatiVolum, u.volumeUnit))
                .Intreg("zecimale_volum", u.volDecimals)
                .Bool("valorile_afisate_in_calcul", u.useDisplayedValues);
        });
    if (API_DimensionPrefs c{}; api::CitestePreferintele(APIPrefs_DimensionsID, &c) == NoError)
        obiect.Obiect("cote", [&](comenzi::Raspuns& cote) {
            // The radial dimensions are skipped through `citit`, though PregatesteCote accepts a
            // change to them.
            for (const FelCote& fel : kFeluriCote)
                if (fel.citit) ScrieUnitateaCotelor(cote, fel.nume, UnitatiLungime, c.*fel.grup);
            ScrieUnitateaCotelor(cote, "arie", UnitatiArie, c.area);
        });
    obiect.Bool("se_pot_schimba", true);
}

// Prepares the whole change but keeps only its description; the records are dropped and
// AplicaUnitati builds them anew.
std::string PropuneUnitati(const rapidjson::Value& op, SchimbareSetare& schimbare) {
    if (schimbare.actiune != "modifica") return "la unitati, `actiune` e modifica";
    SchimbareUnitati unitati;
    if (std::string eroare = PregatesteUnitati(op, unitati); !eroare.empty()) return eroare;
    schimbare.descriere = unitati.descriere;
    return "";
}

// The groups are written in turn and the first refusal stops the rest; the ones written before it stay. A
// dimension standard may keep its own units: the change is made, and the user is told where to change them.
std::string AplicaUnitati(const rapidjson::Value& op, SchimbareSetare& schimbare) {
    SchimbareUnitati u;
    // Built again from the host's present values, so a unit changed by the user since the
    // proposal, and not named in `op`, isn't put back to its older value.
    if (std::string eroare = PregatesteUnitati(op, u); !eroare.empty()) return eroare;
    GSErrCode cod = NoError;
    if (u.are_lucru) cod = api::ScriePreferintele(APIPrefs_WorkingUnitsID, &u.lucru);
    // `cod` carries the first refusal along: once it isn't NoError, the remaining groups are not
    // written.
    if (u.are_calcul && cod == NoError) cod = api::ScriePreferintele(APIPrefs_CalcUnitsID, &u.calcul);
    if (u.are_cote && cod == NoError) cod = api::ScriePreferintele(APIPrefs_DimensionsID, &u.cote);
    if (cod != NoError) return modelare::ExplicaRefuzul(cod);
    if (u.are_cote) {
        // A write can return NoError without the values being taken, so the dimensions are read
        // back and compared: unit and decimals for the linear ones, only the unit for level and
        // area. A difference gives a warning, not a refusal, and a failed read adds none.
        API_DimensionPrefs luate{};
        if (api::CitestePreferintele(APIPrefs_DimensionsID, &luate) == NoError &&
            (luate.linear.unit != u.cote.linear.unit || luate.linear.decimals != u.cote.linear.decimals ||
             luate.level.unit != u.cote.level.unit || luate.area.unit != u.cote.area.unit))
            schimbare.atentie = "Archicad n-a luat unitățile cotelor (le ține în standardul de cotare): omul le schimbă "
                                "din Options > Project Preferences > Dimensions";
    }
    return "";
}

}  // namespace setari
