// The section "etaje": the project's stories read, and one story added, changed or deleted per operation.
#include <cstdint>
#include <string>
#include <vector>

#include "json/CitireOperatie.hpp"
#include "model/ExplicaRefuzul.hpp"
#include "model/FormateazaNumar.hpp"
#include "setari/ActiuniSectiunii.hpp"
#include "setari/CiteazaText.hpp"
#include "setari/CotaEtajului.hpp"
#include "setari/EtajeleProiectului.hpp"
#include "setari/Formateaza.hpp"
#include "setari/LimiteEtaj.hpp"
#include "setari/NumaraElemente.hpp"
#include "setari/NumeleEtajelor.hpp"
#include "setari/SectiuneSetari.hpp"

namespace setari {

namespace {

// One message for two refusals: a value that isn't a number and a number that
// InaltimeaEtajuluiEBuna rejects.
constexpr char kInaltimeGresita[] = "`inaltime` e în metri, între 0,01 și 50";

// The story whose index is the number, compared at full width: 65536 is no story 0.
const EtajCitit* EtajulCuIndexul(const std::vector<EtajCitit>& etaje, std::int64_t index) {
    // The result points into `etaje`, so it holds as long as that vector lives and isn't changed.
    // Null means that no story has the index.
    for (const EtajCitit& etaj : etaje)
        if (etaj.index == index) return &etaj;
    return nullptr;
}

// Copies index and id out of the list, so that the choice outlives it and can be compared when
// applied. A null story gives an `ales` of false, which AcelasiEtaj lets through.
EtajAles Ales(const EtajCitit* etaj) {
    if (etaj == nullptr) return {};
    return {true, etaj->index, etaj->id};
}

// What an operation on the stories says, read whole before the stories are looked at.
struct ParametriEtaje {
    // Tells a missing index from index 0, which is an ordinary story.
    bool are_index = false;
    std::int64_t index = 0;
    std::string nume;  // `nou` and `modifica`; "" when not given
    bool are_inaltime = false;
    // The height of a new story when the request gives none. A change looks at `are_inaltime`
    // first, so this default is never sent as a new height for an existing story.
    double inaltime = 3.0;
    bool sub = false;
    bool are_fata_de = false;
    std::int64_t fata_de = 0;
    bool are_cota = false;
    double cota = 0.0;
    // Two flags, because false is a meaningful value: it asks for the line to be turned off, while
    // `are_linia` says whether anything was asked.
    bool are_linia = false, linia = false;
};

// The keys the action reads, each refused in the order the action checks them.
std::string CitesteParametriiEtajelor(const rapidjson::Value& op, const std::string& actiune, ParametriEtaje& p) {
    comenzi::CitireOperatie citire(op);
    // Read for all actions, as it is the one key a deletion needs. It is required here just for
    // "modifica"; a deletion without it is refused later by PoateStergeEtajul.
    citire.IntregOptional("index", p.index, &p.are_index);
    if (actiune == "nou") {
        citire.NumeDat("nume", p.nume);
        if (p.nume.empty()) citire.Refuza("etajul nou cere `nume`");
    } else if (actiune == "modifica") {
        if (!p.are_index) citire.Refuza("la modificarea unui etaj dai `index` (din secțiunea etaje)");
        citire.NumeDat("nume", p.nume);
    } else {
        // Reached by "sterge" and by unknown actions alike. An unknown name isn't refused here but
        // by the dispatcher, which gets kAlteActiuniEtaje for it.
        return citire.Refuz();
    }
    citire.NumarDat("inaltime", p.inaltime, kInaltimeGresita, &p.are_inaltime);
    if (p.are_inaltime && !InaltimeaEtajuluiEBuna(p.inaltime)) citire.Refuza(kInaltimeGresita);
    if (actiune == "nou") {
        citire.Bool("sub", p.sub);
        p.are_fata_de = citire.Are("fata_de");
        // The key's presence and a readable integer are kept apart. With a text in `fata_de` the
        // first is true and the second false, and the request is refused instead of falling back
        // to the lowest or highest story.
        bool fata_de = false;
        citire.IntregOptional("fata_de", p.fata_de, &fata_de);
        if (p.are_fata_de && !fata_de) citire.Refuza("`fata_de` e indexul unui etaj existent");
        return citire.Refuz();
    }
    constexpr std::string_view kCotaGresita = "`cota` e în metri, față de ±0,00 al proiectului";
    citire.NumarDat("cota", p.cota, kCotaGresita, &p.are_cota);
    if (p.are_cota && !CotaEtajuluiEBuna(p.cota)) citire.Refuza(kCotaGresita);
    citire.Bool("linia_in_sectiuni", p.linia, &p.are_linia);
    // Asked after the other checks, so it can't mask a more precise refusal. It also guarantees
    // that an accepted change has at least one part, which PropuneModificareaEtajului relies on
    // when it trims its text.
    if (citire.Refuz().empty() && p.nume.empty() && !p.are_inaltime && !p.are_cota && !p.are_linia)
        citire.Refuza("la modificarea etajului dai măcar unul din: nume, inaltime, cota, linia_in_sectiuni");
    return citire.Refuz();
}

// What one operation comes to against the stories as they are: the checks of both steps, in one place.
struct CerereEtaje {
    ParametriEtaje p;
    std::vector<EtajCitit> etaje;
    // This pointer and the next one point into `etaje` of the same object. Refilling the vector,
    // or copying the struct, would leave them pointing at the wrong stories.
    const EtajCitit* tinta = nullptr;      // the story of `index`
    const EtajCitit* referinta = nullptr;  // `nou`: the story the new one goes next to
};

// Reads the stories and finds the one `index` names, for every action.
std::string GasesteEtajul(CerereEtaje& c) {
    // Has to run before any pointer is taken, since it replaces the list. An empty list is refused
    // here, which lets GasesteReferinta use its first and last element.
    c.etaje = EtajeleProiectului();
    if (c.etaje.empty()) return "Archicad n-a dat etajele";
    // For "modifica" the index was made mandatory during reading, so past this point `tinta` isn't
    // null for that action. For "nou" it is optional, but must still exist if given.
    if (c.p.are_index) {
        c.tinta = EtajulCuIndexul(c.etaje, c.p.index);
        if (c.tinta == nullptr) return "etajul " + std::to_string(c.p.index) + " nu există";
    }
    return "";
}

std::string GasesteReferinta(CerereEtaje& c) {
    if (c.p.are_fata_de) {
        c.referinta = EtajulCuIndexul(c.etaje, c.p.fata_de);
        if (c.referinta == nullptr) return "`fata_de` e indexul unui etaj existent";
    } else {
        // Without `fata_de` the new story goes at an end of the building: below the first story of
        // the list or above the last. This counts on the list running from the lowest story to the
        // highest.
        c.referinta = c.p.sub ? &c.etaje.front() : &c.etaje.back();
    }
    return "";
}

std::string PoateStergeEtajul(const CerereEtaje& c) {
    // Must stay the first test, because both callers dereference `tinta` once this function
    // returns "".
    if (c.tinta == nullptr) return "la ștergerea unui etaj dai `index`";
    if (c.etaje.size() < 2) return "proiectul are un singur etaj: nu se poate șterge";
    return "";
}

std::string PoatePuneCota(const CerereEtaje& c) {
    // `tinta` is dereferenced just when an elevation was given. That flag is read for "modifica"
    // alone, where the index, and so the story, is certain.
    return c.p.are_cota ? RefuzulCoteiEtajului(c.etaje, c.tinta->index, c.p.cota) : "";
}

// The name a story is given, against the stories as they are now: checked again when applied, after the request's
// earlier operations.
std::string PoateNumiEtajul(const CerereEtaje& c, const EtajCitit* propriu) {
    return c.p.nume.empty() ? "" : NumeleEtajelor(c.etaje).Verifica("nume", c.p.nume, propriu);
}

std::string PropuneEtajulNou(CerereEtaje& c, SchimbareSetare& schimbare) {
    if (std::string eroare = GasesteReferinta(c); !eroare.empty()) return eroare;
    if (std::string eroare = PoateNumiEtajul(c, nullptr); !eroare.empty()) return eroare;
    const ParametriEtaje& p = c.p;
    schimbare.etaj_index = Ales(c.tinta);
    // The neighbour is recorded for the later comparison just when the request named it. A default
    // one is worked out again when applied, so the new story goes next to whichever story is then
    // at that end.
    if (p.are_fata_de) schimbare.etaj_fata_de = Ales(c.referinta);
    schimbare.etaj = c.referinta->index;
    schimbare.descriere = "Etaj nou " + CiteazaText(p.nume) + ", " + (p.sub ? "sub" : "deasupra") + " etajului " +
                          CiteazaNumele(c.referinta->nume) + ", înălțime " + modelare::FormateazaNumar(p.inaltime, 2) +
                          " m";
    return "";
}

std::string PropuneModificareaEtajului(CerereEtaje& c, SchimbareSetare& schimbare) {
    // The story itself is passed along, unlike for a new story, where there is none and null is
    // given.
    if (std::string eroare = PoateNumiEtajul(c, c.tinta); !eroare.empty()) return eroare;
    if (std::string eroare = PoatePuneCota(c); !eroare.empty()) return eroare;
    const ParametriEtaje& p = c.p;
    const EtajCitit& tinta = *c.tinta;
    std::string parti;
    if (!p.nume.empty()) parti += " nume → " + CiteazaText(p.nume) + ";";
    if (p.are_inaltime)
        parti += " înălțime " +
                 (tinta.inaltime < 0.0 ? std::string("?") : modelare::FormateazaNumar(tinta.inaltime, 2)) + " → " +
                 modelare::FormateazaNumar(p.inaltime, 2) + " m (etajele de deasupra se mută);";
    if (p.are_cota)
        parti += " cotă " + modelare::FormateazaNumar(tinta.cota, 2) + " → " + modelare::FormateazaNumar(p.cota, 2) +
                 " m;";
    if (p.are_linia) parti += " linia în secțiuni: " + FormateazaDaNu(p.linia) + ";";
    // Every part ends in ";", so this drops the last one. `parti` can't be empty, because a change
    // without any part was refused when the parameters were read.
    parti.pop_back();
    schimbare.etaj_index = Ales(c.tinta);
    schimbare.etaj = tinta.index;
    schimbare.descriere = "Etajul " + CiteazaNumele(tinta.nume) + ":" + parti;
    return "";
}

std::string PropuneStergereaEtajului(CerereEtaje& c, SchimbareSetare& schimbare) {
    if (std::string eroare = PoateStergeEtajul(c); !eroare.empty()) return eroare;
    const short etaj = c.tinta->index;
    // Counting stops being exact at kLimitaNumarare. From that value on the text says "cel puțin",
    // below it the number is given as exact.
    const std::size_t elemente = NumaraElemente(&EstePeEtaj, &etaj, kLimitaNumarare);
    schimbare.etaj_index = Ales(c.tinta);
    schimbare.etaj = etaj;
    schimbare.sterge = true;
    // Of the three proposals in this section, this is the one that declares its change as having
    // no undo.
    schimbare.anulare = modelare::Anulare::Niciuna();
    schimbare.descriere = "ȘTERGE etajul " + CiteazaNumele(c.tinta->nume);
    if (elemente == 0)
        schimbare.descriere += " (e gol)";
    else
        schimbare.descriere += (elemente >= kLimitaNumarare ? " și cel puțin " : " și cele ") +
                               std::to_string(elemente) + " elemente de pe el";
    return "";
}

std::string AplicaEtajulNou(CerereEtaje& c, SchimbareSetare&) {
    // The reference and the name are both checked again on the fresh list, as an earlier operation
    // of the request may have added, removed or renamed stories.
    if (std::string eroare = GasesteReferinta(c); !eroare.empty()) return eroare;
    if (std::string eroare = PoateNumiEtajul(c, nullptr); !eroare.empty()) return eroare;
    const ParametriEtaje& p = c.p;
    // The number sent with the command is the new story's height. The last argument matters to the
    // command for the line in sections and is false elsewhere.
    return modelare::RefuzulApelului(TrimiteComandaDeEtaj(p.sub ? APIStory_InsBelow : APIStory_InsAbove,
                                                          c.referinta->index, p.nume, p.inaltime, false));
}

// Each change the operation gives, in this order, until the host refuses one.
std::string AplicaModificareaEtajului(CerereEtaje& c, SchimbareSetare&) {
    if (std::string eroare = PoateNumiEtajul(c, c.tinta); !eroare.empty()) return eroare;
    if (std::string eroare = PoatePuneCota(c); !eroare.empty()) return eroare;
    const ParametriEtaje& p = c.p;
    const short index = c.tinta->index;
    // Starts as NoError so that a change without a name goes straight on to the next step. After a
    // refusal the conditions below fail, the remaining commands aren't sent and that code is the
    // one reported.
    GSErrCode cod = NoError;
    if (!p.nume.empty()) cod = TrimiteComandaDeEtaj(APIStory_Rename, index, p.nume, 0.0, false);
    if (cod == NoError && p.are_cota) cod = TrimiteComandaDeEtaj(APIStory_SetElevation, index, "", p.cota, false);
    if (cod == NoError && p.are_inaltime) cod = TrimiteComandaDeEtaj(APIStory_SetHeight, index, "", p.inaltime, false);
    if (cod == NoError && p.are_linia)
        cod = TrimiteComandaDeEtaj(APIStory_SetDispOnSections, index, "", 0.0, p.linia);
    return modelare::RefuzulApelului(cod);
}

std::string AplicaStergereaEtajului(CerereEtaje& c, SchimbareSetare&) {
    // Repeated here because an earlier deletion in the same request may have left a single story.
    if (std::string eroare = PoateStergeEtajul(c); !eroare.empty()) return eroare;
    return modelare::RefuzulApelului(TrimiteComandaDeEtaj(APIStory_Delete, c.tinta->index, "", 0.0, false));
}

// The first two names are also spelled out in CitesteParametriiEtajelor, which picks the keys to
// read by them, so an action renamed or added here needs the same change there.
constexpr ActiuneSectiune<CerereEtaje> kActiuniEtaje[] = {
    {"nou", PropuneEtajulNou, AplicaEtajulNou},
    {"modifica", PropuneModificareaEtajului, AplicaModificareaEtajului},
    {"sterge", PropuneStergereaEtajului, AplicaStergereaEtajului},
};
constexpr std::string_view kAlteActiuniEtaje = "la etaje, `actiune` e nou, modifica sau sterge";

// "" when the story the propose step chose is still at its index: the same host story, whatever an earlier
// operation did to its name, level or height.
std::string AcelasiEtaj(const EtajAles& ales, const std::vector<EtajCitit>& etaje, const std::string& actiune) {
    // Nothing was chosen when proposing, for instance a new story without `index` or `fata_de`, so
    // there is nothing to compare.
    if (!ales.ales) return "";
    const EtajCitit* acum = EtajulCuIndexul(etaje, ales.index);
    // The index alone isn't enough. If the propose step saw id A at index 2 and index 2 now holds
    // id B, the operation would hit another story, so it is refused.
    if (acum != nullptr && acum->id == ales.id) return "";
    return "etajul " + std::to_string(ales.index) + " s-a schimbat între timp (altă operație din cerere): " +
           (actiune == "sterge" ? "nu s-a șters nimic" : "nu s-a modificat nimic");
}

}  // namespace

void CitesteEtaje(comenzi::Raspuns& obiect) {
    short activ = 0;
    // Fills both the list and `activ`, which keeps its 0 if the call doesn't set it.
    const std::vector<EtajCitit> etaje = EtajeleProiectului(&activ);
    obiect.Intreg("activ", activ).Lista("lista", [&](comenzi::Raspuns& lista) {
        for (const EtajCitit& etaj : etaje) {
            lista.Obiect([&](comenzi::Raspuns& e) {
                e.Intreg("index", etaj.index).Text("nume", etaj.nume).Numar("cota_m", etaj.cota);
                if (etaj.inaltime < 0.0)
                    e.Null("inaltime_m");
                else
                    e.Numar("inaltime_m", etaj.inaltime);
                e.Bool("linia_in_sectiuni", etaj.linia_in_sectiuni);
            });
        }
    });
}

std::string PropuneEtaje(const rapidjson::Value& op, SchimbareSetare& schimbare) {
    CerereEtaje c;
    // The parameters are checked before the stories are fetched, so a malformed request is refused
    // without asking the host.
    if (std::string eroare = CitesteParametriiEtajelor(op, schimbare.actiune, c.p); !eroare.empty()) return eroare;
    if (std::string eroare = GasesteEtajul(c); !eroare.empty()) return eroare;
    return PropuneActiunea(kActiuniEtaje, c, schimbare, kAlteActiuniEtaje);
}

std::string AplicaEtaje(const rapidjson::Value& op, SchimbareSetare& schimbare) {
    CerereEtaje c;
    if (std::string eroare = CitesteParametriiEtajelor(op, schimbare.actiune, c.p); !eroare.empty()) return eroare;
    const std::vector<EtajCitit> acum = EtajeleProiectului();
    for (const EtajAles* ales : {&schimbare.etaj_index, &schimbare.etaj_fata_de})
        if (std::string eroare = AcelasiEtaj(*ales, acum, schimbare.actiune); !eroare.empty()) return eroare;
    if (std::string eroare = GasesteEtajul(c); !eroare.empty()) return eroare;
    return AplicaActiunea(kActiuniEtaje, c, schimbare, kAlteActiuniEtaje);
}

}  // namespace setari
