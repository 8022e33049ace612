// The section "locatie": latitude, longitude, altitude, north, time zone, summer time and the sun's date and
// hour, read and changed through the host's project place.
#include "setari/SectiuneaLocatie.hpp"

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

#include "Api/ApelGeolocatie.hpp"
#include "json/MembriJson.hpp"
#include "model/ExplicaRefuzul.hpp"
#include "model/FormateazaNumar.hpp"
#include "setari/AdaugaParteaDescrierii.hpp"
#include "setari/Formateaza.hpp"
#include "setari/SectiuneSetari.hpp"

namespace setari {

namespace {

// Reads the project's place and changes the parts of it a request names. PregatesteLocatie does
// the shared work: it loads the current place, checks each given member, lays it over the loaded
// values and adds its words to the description. The proposal keeps only that description, while
// the apply runs the same preparation again and sends the whole place back to the host. The north
// and sun angles are held in radians and shown in degrees; latitude and longitude pass through
// unconverted.
constexpr double kPi = 3.141592653589793;
constexpr char kEroareData[] = "`data_ora_soare` e „AAAA-LL-ZZ HH:MM”, ora locului";

// Degrees are used on the request's side and radians in the host's place, so 180 degrees
// corresponds to kPi.
double InGrade(double radiani) { return radiani * 180.0 / kPi; }
double InRadiani(double grade) { return grade * kPi / 180.0; }

// A number of `cheie` within [minim, maximum]: false when it is not a finite JSON number in the range.
bool IaNumarIntre(const rapidjson::Value& op, const char* cheie, double minim, double maxim, double& valoare) {
    // Both limits are accepted. The range is tested only after IaNumar has succeeded, so a missing
    // or unreadable number is never compared.
    return comenzi::IaNumar(op, cheie, valoare) && valoare >= minim && valoare <= maxim;
}

// An unsigned decimal number at `i` after any spaces, as the "%u" of a scan reads it, saturated instead of
// overflowing: false when no digit stands there.
bool CitesteNumarul(std::string_view text, std::size_t& i, std::uint64_t& numar) {
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\n' || text[i] == '\r')) ++i;
    // With no digit here `numar` keeps its old value, which lets a missing hour stay at the 0 set
    // beforehand. A minus sign is no digit, so negative numbers fail too.
    if (i == text.size() || text[i] < '0' || text[i] > '9') return false;
    numar = 0;
    // Once the number passes 1,000,000,000, further digits are consumed but no longer added.
    // "99999999999999" stops at 9,999,999,999, which fits in 64 bits and is still far outside each
    // range checked later.
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
        numar = numar > 1'000'000'000 ? numar : numar * 10 + static_cast<std::uint64_t>(text[i] - '0');
    return true;
}

// "AAAA-LL-ZZ HH:MM": the date's three numbers are needed, the hour and minute are 0 when missing, and what
// follows the minute is ignored. False when the date is not read or a number is out of its range.
bool CitesteDataOra(std::string_view text, std::uint64_t (&numere)[5]) {
    // The hour and minute get their defaults first, because the loop may end after the date.
    numere[3] = numere[4] = 0;
    static constexpr char kSeparatori[4] = {'-', '-', ' ', ':'};
    std::size_t i = 0;
    int citite = 0;
    // "2024-06-21 14:30" fills 2024, 6, 21, 14 and 30. "2024-06-21" stops at the fourth number
    // with three read, which is enough.
    while (citite < 5 && CitesteNumarul(text, i, numere[citite])) {
        // Leaving at the fifth number matters because there are only four separators: the one
        // after number n is at index n - 1.
        if (++citite == 5) break;
        const char separator = kSeparatori[citite - 1];
        // The space stands for any run of spaces, none included: the next number skips them itself.
        if (separator == ' ') continue;
        // A wrong separator ends the reading without an error of its own. "2024/06/21" stops with
        // one number read and fails the count below.
        if (i == text.size() || text[i] != separator) break;
        ++i;
    }
    // The count is tested first, so the date's numbers are examined only when all three were read.
    // An hour of 24 or a minute of 60 is refused.
    return citite >= 3 && numere[0] >= 1900 && numere[0] <= 2200 && numere[1] >= 1 && numere[1] <= 12 &&
           numere[2] >= 1 && numere[2] <= 31 && numere[3] <= 23 && numere[4] <= 59;
}

}  // namespace

// Fills `schimbare.loc` with the current place changed as asked, and `descriere` with what
// changes. `descriere` must arrive empty, since it is also the sign that at least one member was
// given. After a refusal the place may be half changed, so callers must drop it.
std::string PregatesteLocatie(const rapidjson::Value& op, SchimbareLocatie& schimbare, std::string& descriere) {
    schimbare.loc = {};
    // The host's setter takes the whole place, so the current one is loaded first; otherwise
    // fields the request does not mention would be written back as zeros.
    if (api::CitesteLoculProiectului(&schimbare.loc) != NoError) return "Archicad n-a dat locul proiectului";
    API_ProjectPlace& loc = schimbare.loc;
    double valoare = 0.0;
    if (comenzi::AreMembru(op, "latitudine")) {
        if (!IaNumarIntre(op, "latitudine", -90.0, 90.0, valoare)) return "`latitudine` e în grade, între -90 și 90";
        // The old value goes into the description before the assignment below replaces it.
        AdaugaParteaDescrierii(descriere, "latitudine " + modelare::FormateazaNumar(loc.latitude, 5) + " → " +
                                              modelare::FormateazaNumar(valoare, 5));
        loc.latitude = valoare;
    }
    if (comenzi::AreMembru(op, "longitudine")) {
        if (!IaNumarIntre(op, "longitudine", -180.0, 180.0, valoare))
            return "`longitudine` e în grade, între -180 și 180";
        AdaugaParteaDescrierii(descriere, "longitudine " + modelare::FormateazaNumar(loc.longitude, 5) + " → " +
                                              modelare::FormateazaNumar(valoare, 5));
        loc.longitude = valoare;
    }
    if (comenzi::AreMembru(op, "altitudine_m")) {
        if (!IaNumarIntre(op, "altitudine_m", -500.0, 9000.0, valoare)) return "`altitudine_m` e în metri";
        AdaugaParteaDescrierii(descriere, "altitudine " + modelare::FormateazaNumar(valoare, 2) + " m");
        loc.altitude = valoare;
    }
    if (comenzi::AreMembru(op, "nord_grade")) {
        if (!IaNumarIntre(op, "nord_grade", -360.0, 360.0, valoare)) return "`nord_grade` e unghiul nordului în grade";
        AdaugaParteaDescrierii(descriere, "nordul " + modelare::FormateazaNumar(InGrade(loc.north), 2) + "° → " +
                                              modelare::FormateazaNumar(valoare, 2) + "°");
        // The description shows degrees, but the place stores radians: 90 becomes about 1.5708.
        loc.north = InRadiani(valoare);
    }
    if (comenzi::AreMembru(op, "fus_orar_minute")) {
        std::int32_t minute = 0;
        // The value is read in 32 bits and held to -720 to 840, that is 12 hours behind to 14
        // hours ahead, before it is narrowed to 16 bits.
        if (!comenzi::IaIntreg(op, "fus_orar_minute", minute) || minute < -720 || minute > 840)
            return "`fus_orar_minute` e diferența față de Greenwich (România: 120)";
        AdaugaParteaDescrierii(descriere, "fusul orar " + std::to_string(minute) + " min");
        loc.timeZoneMinutes = static_cast<std::int16_t>(minute);
    }
    // IaBool tells whether the member was read and `vara` holds its value, so an explicit false
    // turns summer time off and still counts as a change.
    if (bool vara = false; comenzi::IaBool(op, "ora_de_vara", vara)) {
        AdaugaParteaDescrierii(descriere, "ora de vară: " + FormateazaDaNu(vara));
        loc.summerTime = vara;
    }
    // An empty text is treated like a missing member and leaves the sun's date alone.
    if (const std::string data = comenzi::IaText(op, "data_ora_soare"); !data.empty()) {
        std::uint64_t n[5] = {};
        if (!CitesteDataOra(data, n)) return kEroareData;
        // CitesteDataOra has limited each number, the year to 2200 at most, so the 16-bit casts
        // lose nothing.
        loc.sunYear = static_cast<std::uint16_t>(n[0]), loc.sunMonth = static_cast<std::uint16_t>(n[1]);
        loc.sunDay = static_cast<std::uint16_t>(n[2]), loc.sunHour = static_cast<std::uint16_t>(n[3]);
        loc.sunMinute = static_cast<std::uint16_t>(n[4]), loc.sunSecond = 0;
        AdaugaParteaDescrierii(descriere, "soarele la " + data);
    }
    if (descriere.empty())
        return "la locatie dai măcar unul din: latitudine, longitudine, altitudine_m, nord_grade, fus_orar_minute, "
               "ora_de_vara, data_ora_soare";
    return "";
}

void CitesteLocatie(comenzi::Raspuns& obiect) {
    API_ProjectPlace loc{};
    // On failure nothing is written to the answer, rather than a place made of zeros.
    if (api::CitesteLoculProiectului(&loc) != NoError) return;
    char data[64];
    // The date is written in the form that `data_ora_soare` accepts, so a value read here can be
    // sent back. Five 16-bit numbers with their separators fit easily in the 64 bytes.
    std::snprintf(data, sizeof data, "%04u-%02u-%02u %02u:%02u", unsigned{loc.sunYear}, unsigned{loc.sunMonth},
                  unsigned{loc.sunDay}, unsigned{loc.sunHour}, unsigned{loc.sunMinute});
    // The sun's azimuth and height are given for reading only: PregatesteLocatie takes neither
    // from a request.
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
    SchimbareLocatie loc;
    std::string descriere;
    // The prepared place is thrown away here; the call serves for its checks and its description.
    if (std::string eroare = PregatesteLocatie(op, loc, descriere); !eroare.empty()) return eroare;
    schimbare.descriere = "Locul proiectului: " + descriere;
    return "";
}

std::string AplicaLocatie(const rapidjson::Value& op, SchimbareSetare&) {
    SchimbareLocatie loc;
    std::string descriere;
    // The place is loaded again at this moment, so fields the request leaves out keep their
    // present values, including changes made since the proposal.
    if (std::string eroare = PregatesteLocatie(op, loc, descriere); !eroare.empty()) return eroare;
    if (const GSErrCode cod = api::SchimbaLoculProiectului(&loc.loc); cod != NoError)
        return modelare::ExplicaRefuzul(cod);
    return "";
}

}  // namespace setari
