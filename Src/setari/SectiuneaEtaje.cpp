// The section "etaje": the project's stories read, and one story added, changed or deleted per operation.
#include <cstdint>
#include <string>
#include <vector>

#include "json/MembriJson.hpp"
#include "model/ExplicaRefuzul.hpp"
#include "model/FormateazaNumar.hpp"
#include "setari/CiteazaText.hpp"
#include "setari/EtajeleProiectului.hpp"
#include "setari/Formateaza.hpp"
#include "setari/NumaraElemente.hpp"
#include "setari/SectiuneSetari.hpp"

namespace setari {

namespace {

// One text for both actions that take a height; its limits are those of `InaltimeBuna`.
constexpr char kInaltimeGresita[] = "`inaltime` e în metri, între 0 și 50";

// The story whose index is the number, compared at full width: 65536 is no story 0.
const EtajCitit* EtajulCuIndexul(const std::vector<EtajCitit>& etaje, std::int64_t index) {
    for (const EtajCitit& etaj : etaje)
        if (etaj.index == index) return &etaj;
    return nullptr;
}

// Above 0 and up to 50 metres, 50 included; a NaN fails both comparisons.
bool InaltimeBuna(double inaltime) { return inaltime > 0.0 && inaltime <= 50.0; }

// Null gives a record with `ales` false, which `AcelasiEtaj` later takes as nothing to compare.
EtajAles Ales(const EtajCitit* etaj) {
    if (etaj == nullptr) return {};
    return {true, etaj->index, etaj->id};
}

// What one operation comes to against the stories as they are: the checks of both steps, in one place.
struct EtajeRezolvate {
    // `tinta` and `referinta` point into this vector, so it must not be changed once they are set,
    // and a copy of the struct would still point into the original's stories.
    std::vector<EtajCitit> etaje;
    const EtajCitit* tinta = nullptr;      // the story of `index`
    const EtajCitit* referinta = nullptr;  // `nou`: the story the new one goes next to
    bool sub = false;
    // The height of a new story when the operation gives none.
    double inaltime = 3.0;
    std::string descriere;
};

// Expects `r.etaje` to be non-empty, which `RezolvaEtajele` ensures before calling. On success
// `r.referinta` is never null, and both steps dereference it without a check.
std::string RezolvaNou(const rapidjson::Value& op, EtajeRezolvate& r) {
    const std::string nume = comenzi::IaText(op, "nume");
    if (nume.empty()) return "etajul nou cere `nume`";
    if (comenzi::AreMembru(op, "inaltime") && (!comenzi::IaNumar(op, "inaltime", r.inaltime) || !InaltimeBuna(r.inaltime)))
        return kInaltimeGresita;
    comenzi::IaBool(op, "sub", r.sub);
    if (comenzi::AreMembru(op, "fata_de")) {
        std::int64_t fata_de = 0;
        // A value that isn't an integer and an integer that matches no story both end as null, and
        // so get the same refusal.
        r.referinta = comenzi::IaIntreg64(op, "fata_de", fata_de) ? EtajulCuIndexul(r.etaje, fata_de) : nullptr;
        if (r.referinta == nullptr) return "`fata_de` e indexul unui etaj existent";
    } else {
        // Without `fata_de` the new story goes at an end of the list: before the first story when
        // `sub` is true, after the last otherwise. This relies on the list running from the lowest
        // story to the highest.
        r.referinta = r.sub ? &r.etaje.front() : &r.etaje.back();
    }
    r.descriere = "Etaj nou " + CiteazaText(nume) + ", " + (r.sub ? "sub" : "deasupra") + " etajului " +
                  CiteazaText(r.referinta->nume) + ", înălțime " + modelare::FormateazaNumar(r.inaltime, 2) + " m";
    return "";
}

std::string RezolvaModifica(const rapidjson::Value& op, EtajeRezolvate& r) {
    if (r.tinta == nullptr) return "la modificarea unui etaj dai `index` (din secțiunea etaje)";
    // Each requested change adds a piece that starts with a space and ends with ";". An empty
    // string at the end therefore means that nothing usable was asked.
    std::string parti;
    const std::string nume = comenzi::IaText(op, "nume");
    if (!nume.empty()) parti += " nume → " + CiteazaText(nume) + ";";
    if (comenzi::AreMembru(op, "inaltime")) {
        double inaltime = 0.0;
        if (!comenzi::IaNumar(op, "inaltime", inaltime) || !InaltimeBuna(inaltime)) return kInaltimeGresita;
        // A negative height stands for one that isn't known, so the old value is shown as "?".
        parti += " înălțime " + (r.tinta->inaltime < 0.0 ? std::string("?") : modelare::FormateazaNumar(r.tinta->inaltime, 2)) +
                 " → " + modelare::FormateazaNumar(inaltime, 2) + " m (etajele de deasupra se mută);";
    }
    if (comenzi::AreMembru(op, "cota")) {
        double cota = 0.0;
        if (!comenzi::IaNumar(op, "cota", cota) || cota < -500.0 || cota > 5000.0)
            return "`cota` e în metri, față de ±0,00 al proiectului";
        parti += " cotă " + modelare::FormateazaNumar(r.tinta->cota, 2) + " → " + modelare::FormateazaNumar(cota, 2) + " m;";
    }
    bool linia = false;
    if (comenzi::IaBool(op, "linia_in_sectiuni", linia)) parti += " linia în secțiuni: " + FormateazaDaNu(linia) + ";";
    if (parti.empty()) return "la modificarea etajului dai măcar unul din: nume, inaltime, cota, linia_in_sectiuni";
    // Drops the ";" after the last piece; the check above guarantees there is one.
    parti.pop_back();
    r.descriere = "Etajul " + CiteazaText(r.tinta->nume) + ":" + parti;
    return "";
}

std::string RezolvaSterge(EtajeRezolvate& r) {
    if (r.tinta == nullptr) return "la ștergerea unui etaj dai `index`";
    // The last remaining story is refused here, before anything is sent to the host.
    if (r.etaje.size() < 2) return "proiectul are un singur etaj: nu se poate șterge";
    return "";
}

// Reads the stories and checks the operation against them: "" with `r` filled, or the error.
std::string RezolvaEtajele(const rapidjson::Value& op, const std::string& actiune, EtajeRezolvate& r) {
    // Stories are read anew on every call, so the apply step sees what earlier operations of the
    // request did to them.
    r.etaje = EtajeleProiectului();
    if (r.etaje.empty()) return "Archicad n-a dat etajele";
    std::int64_t index = 0;
    // A missing or non-integer `index` leaves `tinta` null, which "nou" accepts and the other two
    // actions refuse. An integer that matches no story is refused for every action, "nou"
    // included.
    if (comenzi::IaIntreg64(op, "index", index)) {
        r.tinta = EtajulCuIndexul(r.etaje, index);
        if (r.tinta == nullptr) return "etajul " + std::to_string(index) + " nu există";
    }
    if (actiune == "nou") return RezolvaNou(op, r);
    if (actiune == "modifica") return RezolvaModifica(op, r);
    if (actiune == "sterge") return RezolvaSterge(r);
    return "la etaje, `actiune` e nou, modifica sau sterge";
}

// "" when the story the propose step chose is still at its index: the same host story, whatever an earlier
// operation did to its name, level or height.
std::string AcelasiEtaj(const EtajAles& ales, const std::vector<EtajCitit>& etaje, const std::string& actiune) {
    // Nothing was chosen, for example a new story without `fata_de`, so there is nothing to
    // compare.
    if (!ales.ales) return "";
    const EtajCitit* acum = EtajulCuIndexul(etaje, ales.index);
    // The index alone is not enough. Suppose the propose step chose index 2 with id 7, and an
    // earlier operation shifted the stories so that index 2 now holds id 9: the lookup succeeds,
    // the ids differ, and the operation is refused instead of changing the wrong story.
    if (acum != nullptr && acum->id == ales.id) return "";
    return "etajul " + std::to_string(ales.index) + " s-a schimbat între timp (altă operație din cerere): " +
           (actiune == "sterge" ? "nu s-a șters nimic" : "nu s-a modificat nimic");
}

}  // namespace

void CitesteEtaje(comenzi::Raspuns& obiect) {
    short activ = 0;
    const std::vector<EtajCitit> etaje = EtajeleProiectului(&activ);
    obiect.Intreg("activ", activ).Lista("lista", [&](comenzi::Raspuns& lista) {
        for (const EtajCitit& etaj : etaje) {
            lista.Obiect([&](comenzi::Raspuns& e) {
                e.Intreg("index", etaj.index).Text("nume", etaj.nume).Numar("cota_m", etaj.cota);
                // The negative mark for an unknown height is written as null, so that a reader
                // doesn't take it for a measurement.
                if (etaj.inaltime < 0.0)
                    e.Null("inaltime_m");
                else
                    e.Numar("inaltime_m", etaj.inaltime);
                e.Bool("linia_in_sectiuni", etaj.linia_in_sectiuni);
            });
        }
    });
}

// After `RezolvaEtajele` succeeds, `referinta` is set for "nou" and `tinta` for "modifica" and
// "sterge"; the unchecked dereferences below depend on that.
std::string PropuneEtaje(const rapidjson::Value& op, SchimbareSetare& schimbare) {
    EtajeRezolvate r;
    if (std::string eroare = RezolvaEtajele(op, schimbare.actiune, r); !eroare.empty()) return eroare;
    schimbare.etaj_index = Ales(r.tinta);
    if (schimbare.actiune == "nou") {
        // The neighbour is pinned only when the operation named it. A default neighbour is worked
        // out again at apply, so the new story still goes to the end of the list as it then
        // stands.
        if (comenzi::AreMembru(op, "fata_de")) schimbare.etaj_fata_de = Ales(r.referinta);
        // Replaces the current story, set before the section was called, with the one the change
        // concerns; for a new story that is its neighbour.
        schimbare.etaj = r.referinta->index;
    } else {
        schimbare.etaj = r.tinta->index;
    }
    if (schimbare.actiune == "sterge") {
        const short etaj = r.tinta->index;
        // Counting takes `kLimitaNumarare` as its limit, so a result that reaches it is worded
        // below as "at least" that many, not as an exact number.
        const std::size_t elemente = NumaraElemente(&EstePeEtaj, &etaj, kLimitaNumarare);
        schimbare.sterge = true;
        schimbare.separat = true;
        r.descriere = "ȘTERGE etajul " + CiteazaText(r.tinta->nume);
        if (elemente == 0)
            r.descriere += " (e gol)";
        else
            r.descriere += (elemente >= kLimitaNumarare ? " și cel puțin " : " și cele ") + std::to_string(elemente) +
                           " elemente de pe el";
    }
    schimbare.descriere = std::move(r.descriere);
    return "";
}

// The identity check must come before the operation is resolved again: resolving goes by index
// alone and would accept whatever story now sits there. The second resolve then repeats the
// propose step's checks and gives pointers into a fresh list.
std::string AplicaEtaje(const rapidjson::Value& op, SchimbareSetare& schimbare) {
    const std::vector<EtajCitit> acum = EtajeleProiectului();
    for (const EtajAles* ales : {&schimbare.etaj_index, &schimbare.etaj_fata_de})
        if (std::string eroare = AcelasiEtaj(*ales, acum, schimbare.actiune); !eroare.empty()) return eroare;
    EtajeRezolvate r;
    if (std::string eroare = RezolvaEtajele(op, schimbare.actiune, r); !eroare.empty()) return eroare;
    GSErrCode cod = NoError;
    if (schimbare.actiune == "nou") {
        cod = TrimiteComandaDeEtaj(r.sub ? APIStory_InsBelow : APIStory_InsAbove, r.referinta->index,
                                   comenzi::IaText(op, "nume"), r.inaltime, false);
    } else if (schimbare.actiune == "sterge") {
        cod = TrimiteComandaDeEtaj(APIStory_Delete, r.tinta->index, "", 0.0, false);
    } else {
        // The index is copied once and used for all the commands of this change.
        const short index = r.tinta->index;
        const std::string nume = comenzi::IaText(op, "nume");
        double numar = 0.0;
        bool linia = false;
        // A modification goes out as up to four separate commands: name, elevation, height, then
        // the line in sections. Each is sent only if its member is given and the ones before it
        // succeeded, so the first failure stops the rest and is the one explained to the user. The
        // ranges were already checked by the resolve above.
        if (!nume.empty()) cod = TrimiteComandaDeEtaj(APIStory_Rename, index, nume, 0.0, false);
        if (cod == NoError && comenzi::IaNumar(op, "cota", numar))
            cod = TrimiteComandaDeEtaj(APIStory_SetElevation, index, "", numar, false);
        if (cod == NoError && comenzi::IaNumar(op, "inaltime", numar))
            cod = TrimiteComandaDeEtaj(APIStory_SetHeight, index, "", numar, false);
        if (cod == NoError && comenzi::IaBool(op, "linia_in_sectiuni", linia))
            cod = TrimiteComandaDeEtaj(APIStory_SetDispOnSections, index, "", 0.0, linia);
    }
    return cod == NoError ? "" : modelare::ExplicaRefuzul(cod);
}

}  // namespace setari
