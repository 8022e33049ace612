// The section "calcul_zone": the height reductions and the walls and columns subtracted from zone areas, read
// and changed through the host's zone preferences.
#include "setari/sectiuni/SectiuneaCalculZone.hpp"

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Api/ApelPreferinte.hpp"
#include "json/CitireOperatie.hpp"
#include "model/ExplicaRefuzul.hpp"
#include "model/FormateazaNumar.hpp"
#include "setari/AdaugaParteaDescrierii.hpp"
#include "setari/SectiuneSetari.hpp"

namespace setari {

namespace {

// The bound itself is accepted: a threshold of exactly 10 m passes and 10.01 does not. The refusal
// text in CitesteReducerile spells out the same 10, so the two change together.
constexpr double kInaltimeMaxima = 10.0;

// One height threshold: below it, the area counts this percentage.
struct PragDeReducere {
    // In metres; across the rows it rises strictly, starting above zero.
    double sub = 0.0;
    unsigned char procent = 0;
};

// What a change of the zone rules asks; each rule with whether it is given.
struct CerereCalculZone {
    // Kept apart from the vector because an empty `reduceri` is a request too: it clears the
    // reductions, while an absent one leaves them as they are.
    bool are_reduceri = false;
    std::vector<PragDeReducere> reduceri;
    // In these optionals an empty one means "leave the host's value", which differs from a given
    // false or 0.
    std::optional<bool> scade_peretii, scade_stalpii;
    std::optional<unsigned char> procent_pereti, procent_stalpi;
    std::optional<double> prag_pereti, prag_stalpi;
};

// An integer percentage 0..100 of `cheie`, when the member is one.
std::optional<unsigned char> Procentul(comenzi::CitireOperatie& citire, const char* cheie) {
    std::int32_t n = 0;
    bool dat = false;
    citire.IntregOptional(cheie, n, &dat);
    // The range is checked on the 32-bit value, before the cast: 300 would otherwise narrow to 44
    // and pass for a percentage.
    if (!dat || n < 0 || n > 100) return std::nullopt;
    return static_cast<unsigned char>(n);
}

std::optional<double> PragulDeArie(comenzi::CitireOperatie& citire, const char* cheie) {
    double valoare = 0.0;
    bool dat = false;
    citire.NumarOptional(cheie, valoare, &dat);
    // The negated comparison turns down NaN along with negatives, since NaN compares false with
    // everything. Zero passes, and there is no upper limit.
    if (!dat || !(valoare >= 0.0)) return std::nullopt;
    return valoare;
}

std::optional<bool> Boolul(comenzi::CitireOperatie& citire, const char* cheie) {
    bool valoare = false, dat = false;
    citire.Bool(cheie, valoare, &dat);
    // A given false comes back as an optional holding false, so callers test the optional first
    // and then dereference it.
    return dat ? std::optional<bool>(valoare) : std::nullopt;
}

// The reduction rows of `reduceri` (there, null included), each above the one before.
void CitesteReducerile(comenzi::CitireOperatie& citire, std::vector<PragDeReducere>& reduceri) {
    constexpr std::string_view kLista = "`reduceri` e o listă de cel mult 4 praguri {sub_inaltimea_m, se_socoteste_procent}";
    // The maximum matters beyond the refusal: PregatesteCalculZone copies the rows into the host's
    // arrays by index, with no bound of its own.
    citire.Lista("reduceri", {.maxim = kReduceriMaxime, .forma = kLista, .prea_multe = kLista},
                 [&](comenzi::CitireOperatie& prag) -> std::string {
                     // The first row is measured against 0, later ones against the last row
                     // accepted: 1.5 then 2.2 passes, while 2.2 then 2.2 is refused.
                     const double anterior = reduceri.empty() ? 0.0 : reduceri.back().sub;
                     double sub = 0.0;
                     bool are_sub = false;
                     prag.NumarOptional("sub_inaltimea_m", sub, &are_sub);
                     if (!are_sub || !(sub > anterior) ||
                         sub > kInaltimeMaxima)
                         return "pragurile `sub_inaltimea_m` cresc, între 0 și 10 m";
                     const std::optional<unsigned char> procent = Procentul(prag, "se_socoteste_procent");
                     // Here a missing or out-of-range percentage refuses the row, unlike the wall
                     // and column percentages, which are passed over.
                     if (!procent) return "`se_socoteste_procent` e de la 0 la 100";
                     reduceri.push_back({sub, *procent});
                     return "";
                 });
}

// The percentages and thresholds are taken when valid and passed over otherwise, without an error.
std::string CitesteCerereaCalcululuiZonelor(const rapidjson::Value& op, CerereCalculZone& c) {
    comenzi::CitireOperatie citire(op);
    c.are_reduceri = citire.Exista("reduceri");
    if (c.are_reduceri) CitesteReducerile(citire, c.reduceri);
    c.scade_peretii = Boolul(citire, "scade_peretii");
    c.scade_stalpii = Boolul(citire, "scade_stalpii");
    c.procent_pereti = Procentul(citire, "scade_peretii_procent");
    c.procent_stalpi = Procentul(citire, "scade_stalpii_procent");
    c.prag_pereti = PragulDeArie(citire, "scade_peretii_peste_m2");
    c.prag_stalpi = PragulDeArie(citire, "scade_stalpii_peste_m2");
    // CitesteReducerile returns nothing, so a refused row reaches the caller only through the
    // shared `citire`, asked once everything is read.
    return citire.Refuz();
}

// `ce` brings its own leading space; none is added here.
std::string Scade(bool da, const char* ce) { return std::string(da ? "scade" : "nu scade") + ce; }

}  // namespace

std::string PregatesteCalculZone(const rapidjson::Value& op, SchimbareCalculZone& schimbare, std::string& descriere) {
    CerereCalculZone c;
    // The request is read before the host is asked, so a refused one leaves `schimbare` and
    // `descriere` untouched.
    if (std::string eroare = CitesteCerereaCalcululuiZonelor(op, c); !eroare.empty()) return eroare;
    schimbare.zone = {};
    // The apply step writes the whole record back, so it has to start from the project's current
    // values; otherwise rules the request does not name would be reset to zero.
    if (api::CitestePreferintele(APIPrefs_ZonesID, &schimbare.zone) != NoError)
        return "Archicad n-a dat preferințele zonelor";
    API_ZonePrefs& zone = schimbare.zone;
    if (c.are_reduceri) {
        for (std::size_t i = 0; i < c.reduceri.size(); ++i) {
            zone.reductionHeight[i] = c.reduceri[i].sub;
            zone.reductionPercent[i] = c.reduceri[i].procent;
            AdaugaParteaDescrierii(descriere, "sub " + modelare::FormateazaNumar(c.reduceri[i].sub, 2) +
                                                  " m se socotește " + std::to_string(c.reduceri[i].procent) + "%");
        }
        // The count decides which slots are in use. If the project had three rows and the request
        // gives one, slot 0 is replaced, slots 1 and 2 keep their old numbers, and a count of 1
        // leaves them out.
        zone.reductionCount = static_cast<unsigned char>(c.reduceri.size());
        if (c.reduceri.empty()) AdaugaParteaDescrierii(descriere, "fără reducere după înălțime");
    }
    if (c.scade_peretii) {
        zone.subtractWalls = *c.scade_peretii;
        AdaugaParteaDescrierii(descriere, Scade(zone.subtractWalls, " pereții din arie"));
    }
    if (c.scade_stalpii) {
        zone.subtractColumns = *c.scade_stalpii;
        AdaugaParteaDescrierii(descriere, Scade(zone.subtractColumns, " stâlpii din arie"));
    }
    // The percentages and limits do not depend on the switches above: each is written whenever it
    // was valid.
    if (c.procent_pereti) zone.wallPercent = *c.procent_pereti;
    if (c.procent_stalpi) zone.columnPercent = *c.procent_stalpi;
    if (c.prag_pereti) zone.wallAreaLimit = *c.prag_pereti;
    if (c.prag_stalpi) zone.columnAreaLimit = *c.prag_stalpi;
    // This looks at what survived the reading, not at what was written in the request: a lone
    // `scade_peretii_procent` of 150 became empty, so it ends in the refusal, while an empty
    // `reduceri` counts as a request.
    const bool cerut = c.are_reduceri || c.scade_peretii || c.scade_stalpii || c.procent_pereti || c.procent_stalpi ||
                       c.prag_pereti || c.prag_stalpi;
    return cerut ? "" : "la calcul_zone dai reduceri, scade_peretii sau scade_stalpii";
}

void CitesteCalculZone(comenzi::Raspuns& obiect) {
    API_ZonePrefs zone{};
    // When the host refuses, the rules are left out of the reply rather than shown as zeros.
    if (api::CitestePreferintele(APIPrefs_ZonesID, &zone) == NoError) {
        obiect.Lista("reduceri", [&](comenzi::Raspuns& lista) {
            // The host's count ends the rows in use; the second bound keeps the index within the
            // four slots whatever that count says.
            for (std::size_t i = 0; i < zone.reductionCount && i < kReduceriMaxime; ++i)
                lista.Obiect([&](comenzi::Raspuns& rand) {
                    rand.Numar("sub_inaltimea_m", zone.reductionHeight[i])
                        .Intreg("se_socoteste_procent", zone.reductionPercent[i]);
                });
        });
        // These are the member names CitesteCerereaCalcululuiZonelor reads, so a rename has to be
        // made in both places.
        obiect.Bool("scade_peretii", zone.subtractWalls)
            .Intreg("scade_peretii_procent", zone.wallPercent)
            .Numar("scade_peretii_peste_m2", zone.wallAreaLimit)
            .Bool("scade_stalpii", zone.subtractColumns)
            .Intreg("scade_stalpii_procent", zone.columnPercent)
            .Numar("scade_stalpii_peste_m2", zone.columnAreaLimit);
    }
    obiect.Bool("se_poate_schimba", true);
}

std::string PropuneCalculZone(const rapidjson::Value& op, SchimbareSetare& schimbare) {
    if (schimbare.actiune != "modifica") return "la calcul_zone, `actiune` e modifica";
    // A scratch record: the proposal runs the full preparation for its checks and description,
    // then drops the values without writing to the host.
    SchimbareCalculZone zone;
    std::string descriere;
    if (std::string eroare = PregatesteCalculZone(op, zone, descriere); !eroare.empty()) return eroare;
    schimbare.descriere = "Calculul ariei zonelor: " + descriere + " (se recalculează toate zonele)";
    return "";
}

std::string AplicaCalculZone(const rapidjson::Value& op, SchimbareSetare&) {
    SchimbareCalculZone zone;
    std::string descriere;
    // Prepared again from the host's present preferences, not carried over from the proposal, so
    // rules changed in between and not named by this request are kept.
    if (std::string eroare = PregatesteCalculZone(op, zone, descriere); !eroare.empty()) return eroare;
    if (const GSErrCode cod = api::ScriePreferintele(APIPrefs_ZonesID, &zone.zone); cod != NoError)
        return modelare::ExplicaRefuzul(cod);
    return "";
}

}  // namespace setari
