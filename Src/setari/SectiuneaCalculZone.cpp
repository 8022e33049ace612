// The section "calcul_zone": the height reductions and the walls and columns subtracted from zone areas, read
// and changed through the host's zone preferences.
#include "setari/SectiuneaCalculZone.hpp"

#include <cmath>
#include <cstdint>
#include <string>

#include "Api/ApelPreferinte.hpp"
#include "json/CitireOperatie.hpp"
#include "json/MembriJson.hpp"
#include "model/ExplicaRefuzul.hpp"
#include "model/FormateazaNumar.hpp"
#include "setari/AdaugaParteaDescrierii.hpp"
#include "setari/SectiuneSetari.hpp"

namespace setari {

namespace {

// Upper bound, in metres, of a reduction threshold; 10 itself is accepted.
constexpr double kInaltimeMaxima = 10.0;

// An integer percentage 0..100 of `cheie`, when the member is one.
bool IaProcentul(const rapidjson::Value& valoare, const char* cheie, unsigned char& procent) {
    // Read as a 32-bit number and range-checked before the narrowing cast: 300 cast straight to an
    // unsigned char would become 44 and pass for a valid percentage. `procent` is written only on
    // success, so a caller can pass the host's field directly and keep its value when the member
    // is missing or out of range.
    std::int32_t n = 0;
    if (!comenzi::IaIntreg(valoare, cheie, n) || n < 0 || n > 100) return false;
    procent = static_cast<unsigned char>(n);
    return true;
}

// The reduction rows of `reduceri` (there, null included), checked and written over the host's.
std::string PregatesteReducerile(const rapidjson::Value& op, API_ZonePrefs& zone, std::string& descriere) {
    constexpr std::string_view kLista = "`reduceri` e o listă de cel mult 4 praguri {sub_inaltimea_m, se_socoteste_procent}";
    // The last accepted threshold. Starting at 0 makes the first row obey the same test as the
    // others: it must be above 0.
    double anterior = 0.0;
    unsigned char numar = 0;
    comenzi::CitireOperatie citire(op);
    citire.Lista("reduceri", {.maxim = kReduceriMaxime, .forma = kLista, .prea_multe = kLista},
                 [&](comenzi::CitireOperatie& prag) {
                     double sub = 0.0;
                     // Thresholds must strictly increase, so 1.5 then 2.0 passes, while 2.0 then
                     // 2.0 is refused. The negated comparison also refuses a NaN, which `sub <=
                     // anterior` would let through.
                     if (!comenzi::IaNumar(prag.Valoare(), "sub_inaltimea_m", sub) || !(sub > anterior) ||
                         sub > kInaltimeMaxima) {
                         prag.Refuza("pragurile `sub_inaltimea_m` cresc, între 0 și 10 m");
                         return;
                     }
                     unsigned char procent = 0;
                     if (!IaProcentul(prag.Valoare(), "se_socoteste_procent", procent)) {
                         prag.Refuza("`se_socoteste_procent` e de la 0 la 100");
                         return;
                     }
                     // Both halves of a row are stored only after both passed their checks.
                     // `numar` is the next free slot, and the `maxim` given to the list reader is
                     // what limits how far it can run into the host's arrays.
                     zone.reductionHeight[numar] = sub;
                     zone.reductionPercent[numar] = procent;
                     AdaugaParteaDescrierii(descriere, "sub " + modelare::FormateazaNumar(sub, 2) + " m se socotește " +
                                                           std::to_string(procent) + "%");
                     anterior = sub;
                     ++numar;
                 });
    if (!citire.Refuz().empty()) return citire.Refuz();
    // The count is set last, once no row was refused. Rows beyond it keep the host's old values
    // but no longer count: if the host had three and the request gives one, slots 1 and 2 stay
    // filled and the count is 1. An empty list therefore switches the reductions off.
    zone.reductionCount = numar;
    if (numar == 0) AdaugaParteaDescrierii(descriere, "fără reducere după înălțime");
    return "";
}

// True when the member is a number of at least 0; a NaN fails the negated test too. There is no
// upper limit. On false `prag` is untouched, so the host's threshold stays in force.
bool IaPragulDeArie(const rapidjson::Value& op, const char* cheie, double& prag) {
    double valoare = 0.0;
    if (!comenzi::IaNumar(op, cheie, valoare) || !(valoare >= 0.0)) return false;
    prag = valoare;
    return true;
}

}  // namespace

// Starts from the host's full preferences and overwrites just the members the operation gives,
// because the apply step writes the whole structure back. `cerut` records whether at least one
// usable member was found; without one the operation is refused. After a refusal `schimbare` may
// be partly overwritten, so callers must discard it, as both steps here do.
std::string PregatesteCalculZone(const rapidjson::Value& op, SchimbareCalculZone& schimbare, std::string& descriere) {
    schimbare.zone = {};
    if (api::CitestePreferintele(APIPrefs_ZonesID, &schimbare.zone) != NoError)
        return "Archicad n-a dat preferințele zonelor";
    API_ZonePrefs& zone = schimbare.zone;
    bool cerut = false;
    if (comenzi::ExistaMembru(op, "reduceri")) {
        if (std::string eroare = PregatesteReducerile(op, zone, descriere); !eroare.empty()) return eroare;
        cerut = true;
    }
    // The host's flag is passed as the destination, so the description built next reads the
    // requested value from it.
    if (comenzi::IaBool(op, "scade_peretii", zone.subtractWalls)) {
        AdaugaParteaDescrierii(descriere, std::string(zone.subtractWalls ? "scade" : "nu scade") + " pereții din arie");
        cerut = true;
    }
    if (comenzi::IaBool(op, "scade_stalpii", zone.subtractColumns)) {
        AdaugaParteaDescrierii(descriere, std::string(zone.subtractColumns ? "scade" : "nu scade") + " stâlpii din arie");
        cerut = true;
    }
    // The percentages and thresholds are taken when valid and passed over otherwise, without an error.
    cerut |= IaProcentul(op, "scade_peretii_procent", zone.wallPercent);
    cerut |= IaProcentul(op, "scade_stalpii_procent", zone.columnPercent);
    cerut |= IaPragulDeArie(op, "scade_peretii_peste_m2", zone.wallAreaLimit);
    cerut |= IaPragulDeArie(op, "scade_stalpii_peste_m2", zone.columnAreaLimit);
    return cerut ? "" : "la calcul_zone dai reduceri, scade_peretii sau scade_stalpii";
}

// When the host gives no preferences the zone members are left out, yet `se_poate_schimba` is
// still written.
void CitesteCalculZone(comenzi::Raspuns& obiect) {
    API_ZonePrefs zone{};
    if (api::CitestePreferintele(APIPrefs_ZonesID, &zone) == NoError) {
        obiect.Lista("reduceri", [&](comenzi::Raspuns& lista) {
            // Bounded by the host's count and by `kReduceriMaxime`, so a larger count cannot lead
            // the read past the rows this section handles.
            for (std::size_t i = 0; i < zone.reductionCount && i < kReduceriMaxime; ++i)
                lista.Obiect([&](comenzi::Raspuns& rand) {
                    rand.Numar("sub_inaltimea_m", zone.reductionHeight[i])
                        .Intreg("se_socoteste_procent", zone.reductionPercent[i]);
                });
        });
        obiect.Bool("scade_peretii", zone.subtractWalls)
            .Intreg("scade_peretii_procent", zone.wallPercent)
            .Numar("scade_peretii_peste_m2", zone.wallAreaLimit)
            .Bool("scade_stalpii", zone.subtractColumns)
            .Intreg("scade_stalpii_procent", zone.columnPercent)
            .Numar("scade_stalpii_peste_m2", zone.columnAreaLimit);
    }
    obiect.Bool("se_poate_schimba", true);
}

// Runs the full preparation on a local copy and keeps just the description; the prepared
// preferences are dropped and nothing is sent to the host.
std::string PropuneCalculZone(const rapidjson::Value& op, SchimbareSetare& schimbare) {
    if (schimbare.actiune != "modifica") return "la calcul_zone, `actiune` e modifica";
    SchimbareCalculZone zone;
    std::string descriere;
    if (std::string eroare = PregatesteCalculZone(op, zone, descriere); !eroare.empty()) return eroare;
    schimbare.descriere = "Calculul ariei zonelor: " + descriere + " (se recalculează toate zonele)";
    return "";
}

// Prepares again from the host's present preferences instead of reusing values from the propose
// step, so what an earlier operation of the same request changed is kept in the members this one
// doesn't mention. `actiune` is not checked again here.
std::string AplicaCalculZone(const rapidjson::Value& op, SchimbareSetare&) {
    SchimbareCalculZone zone;
    std::string descriere;
    if (std::string eroare = PregatesteCalculZone(op, zone, descriere); !eroare.empty()) return eroare;
    if (const GSErrCode cod = api::ScriePreferintele(APIPrefs_ZonesID, &zone.zone); cod != NoError)
        return modelare::ExplicaRefuzul(cod);
    return "";
}

}  // namespace setari
