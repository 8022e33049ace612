// The section "locatie": latitude, longitude, altitude, north, time zone, summer time and the sun's date and
// hour, read and changed through the host's project place.
#include "setari/sectiuni/SectiuneaLocatie.hpp"

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include "Api/ApelGeolocatie.hpp"
#include "json/CitireOperatie.hpp"
#include "model/ExplicaRefuzul.hpp"
#include "model/FormateazaNumar.hpp"
#include "setari/AdaugaParteaDescrierii.hpp"
#include "setari/Formateaza.hpp"
#include "setari/SectiuneSetari.hpp"

namespace setari {

namespace {

constexpr double kPi = 3.141592653589793;
constexpr char kEroareData[] = "`data_ora_soare` e „AAAA-LL-ZZ HH:MM”, ora locului";

// The place record holds north and the sun's angles in radians, while requests and answers use
// degrees. Latitude and longitude are in degrees on both sides and are not converted.
double InGrade(double radiani) { return radiani * 180.0 / kPi; }
double InRadiani(double grade) { return grade * kPi / 180.0; }

// An unsigned decimal number at `i` after any spaces, as the "%u" of a scan reads it, saturated instead of
// overflowing: false when no digit stands there.
bool CitesteNumarul(std::string_view text, std::size_t& i, std::uint64_t& numar) {
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\n' || text[i] == '\r')) ++i;
    if (i == text.size() || text[i] < '0' || text[i] > '9') return false;
    // Set only once a digit is seen, so a failed call leaves the caller's number untouched.
    // CitesteDataOra relies on this for its default hour and minute.
    numar = 0;
    // Past 1,000,000,000 further digits are skipped without being added. The largest possible
    // result is 10,000,000,009, which fits in 64 bits and is still far outside every range checked
    // later.
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
        numar = numar > 1'000'000'000 ? numar : numar * 10 + static_cast<std::uint64_t>(text[i] - '0');
    return true;
}

// "AAAA-LL-ZZ HH:MM": the date's three numbers are needed, the hour and minute are 0 when missing, and what
// follows the minute is ignored. False when the date is not read or a number is out of its range.
bool CitesteDataOra(std::string_view text, std::uint64_t (&numere)[5]) {
    // These defaults stand when the text ends early: "2024-06-21" is read as 00:00 and "2024-06-21
    // 12" as 12:00.
    numere[3] = numere[4] = 0;
    static constexpr char kSeparatori[4] = {'-', '-', ' ', ':'};
    std::size_t i = 0;
    int citite = 0;
    // For "2024-06-21 12:30" the loop reads 2024, 6, 21, 12 and 30, stepping over one separator
    // between two numbers.
    while (citite < 5 && CitesteNumarul(text, i, numere[citite])) {
        // Stops before the look-up below, since there are only four separators and a fifth index
        // would be out of bounds.
        if (++citite == 5) break;
        const char separator = kSeparatori[citite - 1];
        // The space stands for any run of spaces, none included: the next number skips them itself.
        if (separator == ' ') continue;
        // A wrong separator ends the reading without an error of its own: "2024/06/21" stops after
        // one number and is then refused for having fewer than three.
        if (i == text.size() || text[i] != separator) break;
        ++i;
    }
    // The count is tested first, because a number that was not read was not written either.
    return citite >= 3 && numere[0] >= 1900 && numere[0] <= 2200 && numere[1] >= 1 && numere[1] <= 12 &&
           numere[2] >= 1 && numere[2] <= 31 && numere[3] <= 23 && numere[4] <= 59;
}

// What a change of the project's place asks; each value with whether it is given.
struct CerereLocatie {
    // An optional keeps a given 0 apart from a missing value; 0 is a valid latitude, longitude,
    // altitude or north.
    std::optional<double> latitudine, longitudine, altitudine, nord;
    std::optional<std::int16_t> fus_orar;
    std::optional<bool> ora_de_vara;
    std::string data;  // `data_ora_soare` as given; "" when not
    std::uint64_t data_citita[5] = {};
};

// A number given (there and not null) within [minim, maxim], else refused with `mesaj`.
std::optional<double> NumarulLocului(comenzi::CitireOperatie& citire, std::string_view cheie, double minim,
                                     double maxim, std::string_view mesaj) {
    double valoare = 0.0;
    // The reader sets `dat` when the key holds a value, and the condition after the comma tests
    // it. A missing key therefore gives an empty optional, which leaves that part of the place
    // alone.
    if (bool dat = false; citire.NumarDat(cheie, valoare, mesaj, &dat), !dat) return std::nullopt;
    // An out-of-range number is still returned, but the refusal stays in `citire` and makes
    // CitesteCerereaLocului fail, so the number is never used.
    if (valoare < minim || valoare > maxim) citire.Refuza(mesaj);
    return valoare;
}

std::string CitesteCerereaLocului(const rapidjson::Value& op, CerereLocatie& c) {
    comenzi::CitireOperatie citire(op);
    c.latitudine = NumarulLocului(citire, "latitudine", -90.0, 90.0, "`latitudine` e în grade, între -90 și 90");
    c.longitudine = NumarulLocului(citire, "longitudine", -180.0, 180.0, "`longitudine` e în grade, între -180 și 180");
    c.altitudine = NumarulLocului(citire, "altitudine_m", -500.0, 9000.0, "`altitudine_m` e în metri");
    c.nord = NumarulLocului(citire, "nord_grade", -360.0, 360.0, "`nord_grade` e unghiul nordului în grade");
    constexpr std::string_view kFusGresit = "`fus_orar_minute` e diferența față de Greenwich (România: 120)";
    std::int32_t minute = 0;
    if (bool dat = false; citire.IntregDat("fus_orar_minute", minute, kFusGresit, &dat), dat) {
        // The limits are 12 hours behind and 14 hours ahead of Greenwich, in minutes. Any accepted
        // value also fits the 16-bit field it is cast to.
        if (minute < -720 || minute > 840) citire.Refuza(kFusGresit);
        c.fus_orar = static_cast<std::int16_t>(minute);
    }
    if (bool vara = false, dat = false; citire.Bool("ora_de_vara", vara, &dat), dat) c.ora_de_vara = vara;
    citire.NumeOptional("data_ora_soare", c.data);
    // An empty text counts as not given, so it is neither parsed nor refused.
    if (!c.data.empty() && !CitesteDataOra(c.data, c.data_citita)) citire.Refuza(kEroareData);
    return citire.Refuz();
}

}  // namespace

// Changes only the record in memory; writing it to the project is left to AplicaLocatie.
// `descriere` must come in empty, because the last check uses it to tell whether anything was
// asked.
std::string PregatesteLocatie(const rapidjson::Value& op, SchimbareLocatie& schimbare, std::string& descriere) {
    CerereLocatie c;
    if (std::string eroare = CitesteCerereaLocului(op, c); !eroare.empty()) return eroare;
    schimbare.loc = {};
    // The current place is read first because the whole record is handed back to the host later.
    // Fields the request leaves out thus keep their present values.
    if (api::CitesteLoculProiectului(&schimbare.loc) != NoError) return "Archicad n-a dat locul proiectului";
    API_ProjectPlace& loc = schimbare.loc;
    if (c.latitudine) {
        // The description is built before the assignment, while the record still holds the old
        // value shown to the left of the arrow.
        AdaugaParteaDescrierii(descriere, "latitudine " + modelare::FormateazaNumar(loc.latitude, 5) + " → " +
                                              modelare::FormateazaNumar(*c.latitudine, 5));
        loc.latitude = *c.latitudine;
    }
    if (c.longitudine) {
        AdaugaParteaDescrierii(descriere, "longitudine " + modelare::FormateazaNumar(loc.longitude, 5) + " → " +
                                              modelare::FormateazaNumar(*c.longitudine, 5));
        loc.longitude = *c.longitudine;
    }
    if (c.altitudine) {
        AdaugaParteaDescrierii(descriere, "altitudine " + modelare::FormateazaNumar(*c.altitudine, 2) + " m");
        loc.altitude = *c.altitudine;
    }
    if (c.nord) {
        AdaugaParteaDescrierii(descriere, "nordul " + modelare::FormateazaNumar(InGrade(loc.north), 2) + "° → " +
                                              modelare::FormateazaNumar(*c.nord, 2) + "°");
        // The description shows degrees but the record takes radians: 90 is stored as about
        // 1.5708.
        loc.north = InRadiani(*c.nord);
    }
    if (c.fus_orar) {
        AdaugaParteaDescrierii(descriere, "fusul orar " + std::to_string(*c.fus_orar) + " min");
        loc.timeZoneMinutes = *c.fus_orar;
    }
    if (c.ora_de_vara) {
        AdaugaParteaDescrierii(descriere, "ora de vară: " + FormateazaDaNu(*c.ora_de_vara));
        loc.summerTime = *c.ora_de_vara;
    }
    if (!c.data.empty()) {
        const std::uint64_t(&n)[5] = c.data_citita;
        // The casts lose nothing, since CitesteDataOra has already limited the year to 2200 and
        // the other numbers to much less.
        loc.sunYear = static_cast<std::uint16_t>(n[0]), loc.sunMonth = static_cast<std::uint16_t>(n[1]);
        loc.sunDay = static_cast<std::uint16_t>(n[2]), loc.sunHour = static_cast<std::uint16_t>(n[3]);
        // The request format has no seconds, so the old ones are cleared instead of being kept
        // beside a new minute.
        loc.sunMinute = static_cast<std::uint16_t>(n[4]), loc.sunSecond = 0;
        AdaugaParteaDescrierii(descriere, "soarele la " + c.data);
    }
    // Each field above adds its piece when given, so an empty description means nothing was asked.
    // A new field must add a piece too, or a request with that field alone would be refused here.
    if (descriere.empty())
        return "la locatie dai măcar unul din: latitudine, longitudine, altitudine_m, nord_grade, fus_orar_minute, "
               "ora_de_vara, data_ora_soare";
    return "";
}

void CitesteLocatie(comenzi::Raspuns& obiect) {
    API_ProjectPlace loc{};
    // When the host gives no place, the answer object is left without these members.
    if (api::CitesteLoculProiectului(&loc) != NoError) return;
    char data[64];
    // Five 16-bit numbers have at most 5 digits each, so with 4 separators and the terminator the
    // text needs at most 30 bytes. Its form is the one CitesteDataOra accepts, so a date that was
    // read can be sent back.
    std::snprintf(data, sizeof data, "%04u-%02u-%02u %02u:%02u", unsigned{loc.sunYear}, unsigned{loc.sunMonth},
                  unsigned{loc.sunDay}, unsigned{loc.sunHour}, unsigned{loc.sunMinute});
    // The sun's azimuth and height are only reported; no request key sets them.
    obiect.Numar("latitudine", loc.latitude)
        .Numar("longitudine", loc.longitude)
        .Numar("altitudine_m", loc.altitude)
        .Numar("nord_grade", InGrade(loc.north))
        .Intreg("fus_orar_minute", loc.timeZoneMinutes)
        .Bool("ora_de_vara", loc.summerTime)
        .Text("data_ora_soare", data)
        .Numar("soare_azimut_grade", InGrade(loc.sunAzimuth))
        .Numar("soare_inaltime_grade", InGrade(loc.sunHeight));
}

std::string PropuneLocatie(const rapidjson::Value& op, SchimbareSetare& schimbare) {
    if (schimbare.actiune != "modifica") return "la locatie, `actiune` e modifica";
    // This record is dropped at the end: the propose step keeps just the description and changes
    // nothing in the project.
    SchimbareLocatie loc;
    std::string descriere;
    if (std::string eroare = PregatesteLocatie(op, loc, descriere); !eroare.empty()) return eroare;
    schimbare.descriere = "Locul proiectului: " + descriere;
    return "";
}

std::string AplicaLocatie(const rapidjson::Value& op, SchimbareSetare&) {
    SchimbareLocatie loc;
    std::string descriere;
    // Prepares everything again from the place as it is now, so a change made since the proposal
    // to a field not in the request is kept. The new description is not used.
    if (std::string eroare = PregatesteLocatie(op, loc, descriere); !eroare.empty()) return eroare;
    if (const GSErrCode cod = api::SchimbaLoculProiectului(&loc.loc); cod != NoError)
        return modelare::ExplicaRefuzul(cod);
    return "";
}

}  // namespace setari
