// The section "unitati": the working, calculation and dimension units read and changed through the host's
// preferences (kinds 0, 3 and 2).
#include "setari/sectiuni/SectiuneaUnitati.hpp"

#include <array>
#include <iterator>
#include <optional>
#include <string>

#include "Api/ApelPreferinte.hpp"
#include "json/CitireOperatie.hpp"
#include "model/ExplicaRefuzul.hpp"
#include "setari/AdaugaParteaDescrierii.hpp"
#include "setari/SectiuneSetari.hpp"

namespace setari {

namespace {

// These tables are read both ways: NumarulUnitatii turns a request's name into the host's number,
// and NumeleUnitatii turns the host's number into the name that is shown. A row added here is
// accepted and displayed at once, but the refusal texts below spell the names out and must be
// changed with it. The numbers have gaps, so a position in the table is not the number: "cm2" is
// the second row and has number 3.
constexpr UnitateNumita UnitatiLungime[] = {{"m", 0}, {"dm", 1}, {"cm", 2}, {"mm", 3}};
constexpr UnitateNumita UnitatiArie[] = {{"m2", 0}, {"cm2", 3}, {"mm2", 4}};
constexpr UnitateNumita UnitatiVolum[] = {{"m3", 0}, {"l", 2}, {"cm3", 3}, {"mm3", 4}};
constexpr UnitateNumita UnitatiUnghi[] = {{"grade", 0}, {"grade_minute_secunde", 1}, {"gon", 2}, {"radiani", 3}};

constexpr char kEroareLungime[] = "lungimea e m, dm, cm sau mm";
constexpr char kEroareArie[] = "aria e m2, cm2 sau mm2";
constexpr char kEroareVolum[] = "volumul e m3, l, cm3 sau mm3";

// The dimension kinds a change may name, with their group in the host's record; the read leaves out the
// radial ones.
struct FelCote {
    // Serves both as the member's key inside `cote` and as the word put in refusals and
    // descriptions.
    const char* nume;
    // A pointer to member, so one loop reaches the right group in whichever API_DimensionPrefs it
    // is given: the one being changed or the one being shown.
    API_DimensionUnit API_DimensionPrefs::*grup;
    bool citit;
};
// A row's position ties a request to its group: CitesteCerereaUnitatilor fills `cote[i]` and
// PregatesteUnitati applies it to row i. The area dimensions stand apart because their names come
// from UnitatiArie, while these rows all use UnitatiLungime.
constexpr FelCote kFeluriCote[] = {
    {"liniare", &API_DimensionPrefs::linear, true},       {"de_nivel", &API_DimensionPrefs::level, true},
    {"de_cota", &API_DimensionPrefs::elevation, true},    {"usi_ferestre", &API_DimensionPrefs::doorWindow, true},
    {"parapet", &API_DimensionPrefs::sillHeight, true},   {"radiale", &API_DimensionPrefs::radial, false},
};

// A unit asked by name: the host's number of it, when given.
using UnitateCeruta = std::optional<std::int32_t>;
using ZecimaleCerute = std::optional<short>;

// What each group asks, field by field of the host's records; a group not given asks nothing.
struct CerereLucru {
    // Optional, because 0 is a real answer here: it is the number of "m" and also a valid count of
    // decimals, so it cannot stand for "not asked".
    UnitateCeruta lungime, arie, volum, unghi;
    ZecimaleCerute zecimale_lungime, zecimale_arie, zecimale_volum, zecimale_unghi;
};
struct CerereCalcul {
    UnitateCeruta lungime, arie, volum;
    ZecimaleCerute zecimale_lungime, zecimale_arie, zecimale_volum;
    std::optional<bool> valorile_afisate;
};
struct CerereFelCote {
    bool dat = false;  // the kind is named, whatever its value
    UnitateCeruta unitate;
    ZecimaleCerute zecimale;
};
struct CerereUnitati {
    CerereLucru lucru;
    CerereCalcul calcul;
    // Sized from the table, so a kind added there gets its place here too.
    CerereFelCote cote[std::size(kFeluriCote)];
    CerereFelCote cote_arie;
};

// A unit named in `cheie` of the group: an empty or missing name asks for none.
void CitesteUnitatea(comenzi::CitireOperatie& grup, const char* cheie, std::span<const UnitateNumita> tabel,
                     std::string_view eroare, UnitateCeruta& unitate) {
    const std::string nume = grup.TextSauGol(cheie);
    std::int32_t numar = 0;
    if (nume.empty()) return;
    // An unknown name leaves `numar` at 0 and the reading goes on, so `unitate` then holds a
    // number nobody asked for. PregatesteUnitati uses the request only when the reader's refusal
    // comes back empty.
    if (!NumarulUnitatii(tabel, nume, numar)) grup.Refuza(eroare);
    unitate = numar;
}

// The decimals of `cheie`, when the member is given and not null: an integer 0..5, else refused.
void CitesteZecimale(comenzi::CitireOperatie& grup, std::string_view cheie, ZecimaleCerute& zecimale) {
    const std::string eroare = "`" + std::string(cheie) + "` e de la 0 la 5";
    std::int32_t n = 0;
    // `dat` tells a given 0 from a missing member, since `n` is 0 in both cases.
    if (bool dat = false; grup.IntregDat(cheie, n, eroare, &dat), !dat) return;
    // The range is checked on the 32-bit value, before the cast to short could change a large
    // number. So 5 passes and 6 is refused.
    if (n < 0 || n > 5) grup.Refuza(eroare);
    zecimale = static_cast<short>(n);
}

void CitesteLucru(comenzi::CitireOperatie& g, CerereLucru& c) {
    CitesteUnitatea(g, "lungime", UnitatiLungime, kEroareLungime, c.lungime);
    CitesteUnitatea(g, "arie", UnitatiArie, kEroareArie, c.arie);
    CitesteUnitatea(g, "volum", UnitatiVolum, kEroareVolum, c.volum);
    CitesteUnitatea(g, "unghi", UnitatiUnghi, "unghiul e grade, grade_minute_secunde, gon sau radiani", c.unghi);
    CitesteZecimale(g, "zecimale_lungime", c.zecimale_lungime);
    CitesteZecimale(g, "zecimale_arie", c.zecimale_arie);
    CitesteZecimale(g, "zecimale_volum", c.zecimale_volum);
    CitesteZecimale(g, "zecimale_unghi", c.zecimale_unghi);
}

void CitesteCalcul(comenzi::CitireOperatie& g, CerereCalcul& c) {
    CitesteUnitatea(g, "lungime", UnitatiLungime, kEroareLungime, c.lungime);
    CitesteUnitatea(g, "arie", UnitatiArie, kEroareArie, c.arie);
    CitesteUnitatea(g, "volum", UnitatiVolum, kEroareVolum, c.volum);
    CitesteZecimale(g, "zecimale_lungime", c.zecimale_lungime);
    CitesteZecimale(g, "zecimale_arie", c.zecimale_arie);
    CitesteZecimale(g, "zecimale_volum", c.zecimale_volum);
    // The separate `dat` lets a given false count as a request: the optional then holds false,
    // which turns the setting off, while a missing member leaves the host's value alone.
    if (bool afisate = false, dat = false; g.Bool("valorile_afisate_in_calcul", afisate, &dat), dat)
        c.valorile_afisate = afisate;
}

// One dimension kind that `cote` names, whatever its value: its unit and decimals.
void CitesteFelulDeCote(comenzi::CitireOperatie& cote, std::string_view cheie, std::span<const UnitateNumita> tabel,
                        const std::string& eroare, CerereFelCote& fel) {
    // Must come before `dat` is set: a kind that is not named stays out of the change and out of
    // its description.
    if (!cote.Exista(cheie)) return;
    fel.dat = true;
    // A kind's value of another type names it all the same: it asks for nothing of it.
    cote.Obiect(cheie, "", "", [&](comenzi::CitireOperatie& f) {
        CitesteUnitatea(f, "unitate", tabel, eroare, fel.unitate);
        CitesteZecimale(f, "zecimale", fel.zecimale);
    });
}

// Each group is an object of its own; one missing or of another type is not asked for.
std::string CitesteCerereaUnitatilor(const rapidjson::Value& op, CerereUnitati& c) {
    // One reader serves the whole operation, and its refusal is returned at the end, after the
    // three groups have been read.
    comenzi::CitireOperatie citire(op);
    citire.Obiect("lucru", "", "", [&](comenzi::CitireOperatie& g) { CitesteLucru(g, c.lucru); });
    citire.Obiect("calcul", "", "", [&](comenzi::CitireOperatie& g) { CitesteCalcul(g, c.calcul); });
    citire.Obiect("cote", "", "", [&](comenzi::CitireOperatie& g) {
        for (std::size_t i = 0; i < std::size(kFeluriCote); ++i) {
            const std::string nume = kFeluriCote[i].nume;
            CitesteFelulDeCote(g, nume, UnitatiLungime, "cotele " + nume + ": unitatea e m, dm, cm sau mm", c.cote[i]);
        }
        CitesteFelulDeCote(g, "arie", UnitatiArie, "cotele de arie: unitatea e m2, cm2 sau mm2", c.cote_arie);
    });
    return citire.Refuz();
}

// Writes what is asked over the host's value; true when anything was asked.
template <typename T, typename U>
bool Pune(const std::optional<T>& cerut, U& camp) {
    // The result says that a value was asked for, not that it differs: asking for the unit the
    // host already has still counts, and its group is written.
    if (cerut) camp = *cerut;
    return cerut.has_value();
}

// Expects `s.lucru` to hold the host's current record already. What was not asked stays as read,
// so the description shows the resulting state: a request for "cm" alone is told with the host's
// own decimals, area and angle.
void PuneLucru(const CerereLucru& c, SchimbareUnitati& s) {
    API_WorkingUnitPrefs& u = s.lucru;
    bool dat = Pune(c.lungime, u.lengthUnit);
    // `|=` evaluates its right side whatever `dat` holds. With `||`, the first field asked for
    // would keep the later ones from being written into the record.
    dat |= Pune(c.arie, u.areaUnit);
    dat |= Pune(c.volum, u.volumeUnit);
    dat |= Pune(c.unghi, u.angleUnit);
    dat |= Pune(c.zecimale_lungime, u.lenDecimals);
    dat |= Pune(c.zecimale_arie, u.areaDecimals);
    dat |= Pune(c.zecimale_volum, u.volumeDecimals);
    dat |= Pune(c.zecimale_unghi, u.angleDecimals);
    s.are_lucru = dat;
    if (dat)
        AdaugaParteaDescrierii(s.descriere, "unitățile de lucru: " + NumeleUnitatii(UnitatiLungime, u.lengthUnit) +
                                                " (" + std::to_string(u.lenDecimals) + " zec.), " +
                                                NumeleUnitatii(UnitatiArie, u.areaUnit) + " (" +
                                                std::to_string(u.areaDecimals) + " zec.), " +
                                                NumeleUnitatii(UnitatiUnghi, u.angleUnit));
}

void PuneCalcul(const CerereCalcul& c, SchimbareUnitati& s) {
    API_CalcUnitPrefs& u = s.calcul;
    bool dat = Pune(c.lungime, u.lengthUnit);
    dat |= Pune(c.arie, u.areaUnit);
    dat |= Pune(c.volum, u.volumeUnit);
    dat |= Pune(c.zecimale_lungime, u.lenDecimals);
    dat |= Pune(c.zecimale_arie, u.areaDecimals);
    // The host's calculation record calls this field `volDecimals`, where the working record has
    // `volumeDecimals`.
    dat |= Pune(c.zecimale_volum, u.volDecimals);
    dat |= Pune(c.valorile_afisate, u.useDisplayedValues);
    s.are_calcul = dat;
    if (dat)
        AdaugaParteaDescrierii(s.descriere, "unitățile de calcul: " + NumeleUnitatii(UnitatiArie, u.areaUnit) + " cu " +
                                                std::to_string(u.areaDecimals) + " zecimale");
}

// Works on one group of the dimension record, already filled with the host's values. With
// {"unitate": "cm"} the unit becomes 2 and the decimals stay the host's.
void PuneFelulDeCote(const CerereFelCote& c, const std::string& nume, std::span<const UnitateNumita> tabel,
                     API_DimensionUnit& grup, SchimbareUnitati& s) {
    // What counts is that the kind was named, so the results of Pune are not needed below: a kind
    // given as an empty object is still described and marks the dimensions for writing.
    if (!c.dat) return;
    Pune(c.unitate, grup.unit);
    Pune(c.zecimale, grup.decimals);
    AdaugaParteaDescrierii(s.descriere, "cotele " + nume + ": " + NumeleUnitatii(tabel, grup.unit) + ", " +
                                            std::to_string(grup.decimals) + " zecimale");
    // Set to true and not assigned from this kind alone, because the function runs once per kind
    // and a later kind that was not named must not clear the mark of an earlier one.
    s.are_cote = true;
}

void ScrieUnitateaCotelor(comenzi::Raspuns& obiect, const char* cheie, std::span<const UnitateNumita> tabel,
                          const API_DimensionUnit& grup) {
    obiect.Obiect(cheie, [&](comenzi::Raspuns& fel) {
        fel.Text("unitate", NumeleUnitatii(tabel, grup.unit)).Intreg("zecimale", grup.decimals);
    });
}

}  // namespace

// The comparison is exact, so "CM" does not match "cm". On a miss `numar` keeps the caller's
// value.
bool NumarulUnitatii(std::span<const UnitateNumita> tabel, std::string_view nume, std::int32_t& numar) {
    for (const UnitateNumita& rand : tabel)
        if (rand.nume == nume) {
            numar = rand.numar;
            return true;
        }
    return false;
}

// A number the table lacks is still shown and does not fail the read: an area unit of 1 gives
// "alta (1)". No table has that text as a name, so it cannot be sent back as a request.
std::string NumeleUnitatii(std::span<const UnitateNumita> tabel, std::int32_t numar) {
    for (const UnitateNumita& rand : tabel)
        if (rand.numar == numar) return std::string(rand.nume);
    return "alta (" + std::to_string(numar) + ")";
}

// Both steps go through here: PropuneUnitati for the description, AplicaUnitati for the records to
// write. The order matters: the request is read first, so a refused one does not reach the host,
// then the host's records are loaded, then the request is laid over them.
std::string PregatesteUnitati(const rapidjson::Value& op, SchimbareUnitati& schimbare) {
    schimbare = {};
    CerereUnitati cerere;
    if (std::string eroare = CitesteCerereaUnitatilor(op, cerere); !eroare.empty()) return eroare;
    // The three records are needed whole, because the host is later given whole records and the
    // fields not asked for must carry its own values. One failed read refuses the change, even
    // when the request names another group.
    if (api::CitestePreferintele(APIPrefs_WorkingUnitsID, &schimbare.lucru) != NoError ||
        api::CitestePreferintele(APIPrefs_CalcUnitsID, &schimbare.calcul) != NoError ||
        api::CitestePreferintele(APIPrefs_DimensionsID, &schimbare.cote) != NoError)
        return "Archicad n-a dat preferințele";
    PuneLucru(cerere.lucru, schimbare);
    PuneCalcul(cerere.calcul, schimbare);
    for (std::size_t i = 0; i < std::size(kFeluriCote); ++i)
        PuneFelulDeCote(cerere.cote[i], kFeluriCote[i].nume, UnitatiLungime, schimbare.cote.*kFeluriCote[i].grup,
                        schimbare);
    PuneFelulDeCote(cerere.cote_arie, "de arie", UnitatiArie, schimbare.cote.area, schimbare);
    // An empty `lucru` or `calcul` marks nothing and ends here if nothing else was asked.
    if (!schimbare.are_lucru && !schimbare.are_calcul && !schimbare.are_cote)
        return "la unitati dai măcar unul din grupurile: lucru, calcul, cote";
    // Put in front once the parts are gathered, so the functions above join their parts without
    // the title.
    schimbare.descriere = "Unități — " + schimbare.descriere;
    return "";
}

// Unlike PregatesteUnitati, a record that cannot be read costs only its own object: the others are
// still written.
void CitesteUnitati(comenzi::Raspuns& obiect) {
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
            for (const FelCote& fel : kFeluriCote)
                if (fel.citit) ScrieUnitateaCotelor(cote, fel.nume, UnitatiLungime, c.*fel.grup);
            ScrieUnitateaCotelor(cote, "arie", UnitatiArie, c.area);
        });
    obiect.Bool("se_pot_schimba", true);
}

// Changes nothing in the host. Just the description is kept from the prepared change; the records
// are dropped and AplicaUnitati prepares them afresh.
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
    // Reads the host's preferences again, so the fields not asked for are written back as they are
    // now, not as they were when the change was proposed.
    if (std::string eroare = PregatesteUnitati(op, u); !eroare.empty()) return eroare;
    GSErrCode cod = NoError;
    if (u.are_lucru) cod = api::ScriePreferintele(APIPrefs_WorkingUnitsID, &u.lucru);
    // The check on `cod` keeps the first refusal from being overwritten by a later success.
    if (u.are_calcul && cod == NoError) cod = api::ScriePreferintele(APIPrefs_CalcUnitsID, &u.calcul);
    if (u.are_cote && cod == NoError) cod = api::ScriePreferintele(APIPrefs_DimensionsID, &u.cote);
    if (cod != NoError) return modelare::ExplicaRefuzul(cod);
    if (u.are_cote) {
        API_DimensionPrefs luate{};
        // The record is read back because the host can answer NoError without taking the units. If
        // linear was set to "cm" (2) and comes back as 0, the note is set and the operation still
        // succeeds. Kinds not asked for hold the host's earlier values in `u.cote`, so they differ
        // only if the host changed them. When the second read fails, no note is given.
        if (api::CitestePreferintele(APIPrefs_DimensionsID, &luate) == NoError &&
            (luate.linear.unit != u.cote.linear.unit || luate.linear.decimals != u.cote.linear.decimals ||
             luate.level.unit != u.cote.level.unit || luate.area.unit != u.cote.area.unit))
            schimbare.atentie = "Archicad n-a luat unitățile cotelor (le ține în standardul de cotare): omul le schimbă "
                                "din Options > Project Preferences > Dimensions";
    }
    return "";
}

}  // namespace setari
