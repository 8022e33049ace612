// The section "biblioteci": the project's loaded libraries, the parts it misses, and libraries found on the
// computer that could give them; one of those added, a local library taken out, or the libraries reloaded. Every
// change runs after the request's undo step, outside it: the host's library list is no undo step's.
#include <algorithm>
#include <vector>

#include "Api/ApelBiblioteca.hpp"
#include "json/CitireOperatie.hpp"
#include "json/Utf8DinUniString.hpp"
#include "model/ExplicaRefuzul.hpp"
#include "setari/ActiuniSectiunii.hpp"
#include "setari/CiteazaText.hpp"
#include "setari/biblioteci/BibliotecileDePeCalculator.hpp"
#include "setari/biblioteci/ObiecteleLipsa.hpp"
#include "setari/SectiuneSetari.hpp"
#include "setari/biblioteci/PropuneriBiblioteci.hpp"
#include "text/Text.hpp"

namespace setari {

namespace {

// These two limits shorten the reply alone: the count of missing objects stays whole, and a
// proposal past the fortieth can still be added by its id.
constexpr std::size_t kObiecteAratate = 80;
constexpr std::size_t kPropuneriAratate = 40;

// The host's library list; none when it refuses.
std::vector<API_LibraryInfo> BibliotecileGazdei() {
    std::vector<API_LibraryInfo> biblioteci;
    // Good enough for showing and searching. A list that is to be written back comes from
    // BibliotecileLocale instead, which reports the refusal, because an empty list taken as real
    // would leave out the user's libraries.
    if (api::BibliotecileIncarcate(&biblioteci) != NoError) biblioteci.clear();
    return biblioteci;
}

platforma::TextLat LitereMiciBiblioteca(const GS::UniString& nume) {
    return platforma::TransformaInLitereMici(nume.Unitati());
}

// What an operation on the libraries says: the proposal to add, by its id, or the library to take out.
struct ParametriBiblioteci {
    std::string id, nume;
};

// Returns the refusal, or "" when the operation could be read. Both fields are optional here,
// since which one is needed depends on the action.
std::string CitesteParametriiBibliotecilor(const rapidjson::Value& op, ParametriBiblioteci& p) {
    comenzi::CitireOperatie citire(op);
    citire.NumeOptional("id", p.id).NumeOptional("nume", p.nume);
    return citire.Refuz();
}

// Changes nothing in the project: it checks the id and writes the description. The candidate is
// not kept, so AplicaAdaugarea looks the id up again.
std::string PropuneAdaugarea(ParametriBiblioteci& p, SchimbareSetare& schimbare) {
    CandidatBiblioteca candidat;
    if (p.id.empty() || !GasestePropunerea(p.id, candidat))
        return "dai `id`-ul unei propuneri din secțiunea biblioteci (citește-o întâi: id-urile vin de acolo)";
    schimbare.descriere = "Biblioteca " + CiteazaNumele(candidat.nume) + " (" + candidat.unde +
                          ") se adaugă în proiect și bibliotecile se reîncărcă (se scoate la fel)";
    return "";
}

std::string PropuneScoaterea(ParametriBiblioteci& p, SchimbareSetare& schimbare) {
    const std::string& nume = p.nume;
    const platforma::TextLat cautat = LitereMiciBiblioteca(comenzi::UniStringDinUtf8(nume));
    for (const API_LibraryInfo& b : BibliotecileGazdei()) {
        // Compared ignoring case, as AplicaScoaterea does, so both steps mean the same library.
        // The first loaded one of that name decides the answer, and one that is not local is
        // refused with its kind.
        if (LitereMiciBiblioteca(b.name) != cautat) continue;
        if (b.libraryType != API_LocalLibrary)
            return "doar bibliotecile locale se scot de aici (" + CiteazaText(nume) + " e " +
                   NumeleTipuluiDeBiblioteca(b.libraryType) + ")";
        schimbare.descriere = "Biblioteca " + CiteazaText(nume) + " se scoate din proiect (obiectele din ea devin lipsă)";
        return "";
    }
    return "nu e încărcată biblioteca " + CiteazaText(nume);
}

std::string PropuneReincarcarea(ParametriBiblioteci&, SchimbareSetare& schimbare) {
    schimbare.descriere = "Bibliotecile proiectului se reîncărcă (Reload Libraries)";
    return "";
}

// The host's local libraries: a new list holds those alone, the host keeps its others as they are.
std::string BibliotecileLocale(std::vector<API_LibraryInfo>& locale) {
    // Read into a separate list so that `locale` is touched only on success. The local ones are
    // appended without clearing it, so callers pass an empty list.
    std::vector<API_LibraryInfo> incarcate;
    if (const GSErrCode lista = api::BibliotecileIncarcate(&incarcate); lista != NoError)
        return "Archicad n-a dat bibliotecile (cod " + std::to_string(lista) + ")";
    for (const API_LibraryInfo& b : incarcate)
        if (b.libraryType == API_LocalLibrary) locale.push_back(b);
    return "";
}

// The list changed: the reload is asked for, and what it answers changes nothing of that.
std::string ScrieListaBibliotecilor(std::vector<API_LibraryInfo>& noi) {
    // A refused change returns before the reload; only an accepted list is followed by one.
    const GSErrCode cod = api::SchimbaBibliotecile(&noi);
    if (cod != NoError) return modelare::RefuzulGazdei(cod);
    static_cast<void>(api::ReincarcaBibliotecile());
    return "";
}

// The new library is appended to the local ones already loaded, because the list given to the host
// stands for all of them: sending the new one alone would drop the rest.
std::string AplicaAdaugarea(ParametriBiblioteci& p, SchimbareSetare&) {
    std::vector<API_LibraryInfo> noi;
    if (std::string eroare = BibliotecileLocale(noi); !eroare.empty()) return eroare;
    CandidatBiblioteca candidat;
    // The remembered list may have been replaced or emptied since the proposal, so the id is
    // checked again.
    if (!GasestePropunerea(p.id, candidat)) return "propunerea nu mai e valabilă: citește din nou secțiunea biblioteci";
    API_LibraryInfo noua;
    // The path is held in UTF-16 and goes through UTF-8, the form the conversion to the host's
    // string takes.
    noua.location.cale = comenzi::UniStringDinUtf8(platforma::Utf8DinUtf16(candidat.dosar));
    noua.libraryType = API_LocalLibrary;
    noua.name = comenzi::UniStringDinUtf8(candidat.nume);
    noi.push_back(std::move(noua));
    return ScrieListaBibliotecilor(noi);
}

std::string AplicaScoaterea(ParametriBiblioteci& p, SchimbareSetare&) {
    std::vector<API_LibraryInfo> noi;
    if (std::string eroare = BibliotecileLocale(noi); !eroare.empty()) return eroare;
    const platforma::TextLat scoasa = LitereMiciBiblioteca(comenzi::UniStringDinUtf8(p.nume));
    // The list holds local libraries alone, so one of another kind with the same name is not
    // affected. What remains is written back as the new list.
    std::erase_if(noi, [&](const API_LibraryInfo& b) { return LitereMiciBiblioteca(b.name) == scoasa; });
    return ScrieListaBibliotecilor(noi);
}

std::string AplicaReincarcarea(ParametriBiblioteci&, SchimbareSetare&) {
    // The reload is the whole action here, so its answer is returned; after a change of the list
    // it is ignored.
    const GSErrCode cod = api::ReincarcaBibliotecile();
    return modelare::RefuzulApelului(cod);
}

// Each row ties the word in the request to the function that describes the change and the one that
// makes it. A new action also needs its word in the text below, and AplicaBiblioteci compares
// against "adauga" by name.
constexpr ActiuneSectiune<ParametriBiblioteci> kActiuniBiblioteci[] = {
    {"adauga", PropuneAdaugarea, AplicaAdaugarea},
    {"scoate", PropuneScoaterea, AplicaScoaterea},
    {"reincarca", PropuneReincarcarea, AplicaReincarcarea},
};
constexpr std::string_view kAlteActiuniBiblioteci = "la biblioteci, `actiune` e adauga, scoate sau reincarca";

}  // namespace

// Everything is gathered first and written to the reply afterwards. The missing parts are read
// before the ranking, which needs their versions, and the ranking comes before the list is
// remembered, which needs the ids.
void CitesteBiblioteci(comenzi::Raspuns& obiect) {
    const std::vector<API_LibraryInfo> incarcate = BibliotecileGazdei();
    const ObiecteLipsa lipsa = CautaObiecteleLipsa();
    const VersiuniLipsa versiuni = NumaraVersiunileLipsa(lipsa);
    std::vector<CandidatBiblioteca> candidati = CautaBibliotecileDePeCalculator();
    // Taken out before the ranking, so the ids run without gaps from "b1" and no proposal repeats
    // a loaded library.
    std::erase_if(candidati, [&](const CandidatBiblioteca& c) { return EsteDejaIncarcata(incarcate, c); });
    OrdoneazaCandidatii(candidati, versiuni);
    // Every candidate is remembered, those the reply leaves out too: their ids stay good until the next read.
    InlocuiestePropunerile(candidati);

    obiect.Lista("incarcate", [&](comenzi::Raspuns& lista) {
        for (const API_LibraryInfo& b : incarcate)
            lista.Obiect([&](comenzi::Raspuns& o) {
                o.Text("nume", b.name).Text("tip", NumeleTipuluiDeBiblioteca(b.libraryType)).Bool("disponibila", b.available);
            });
    });
    obiect.Obiect("lipsa", [&](comenzi::Raspuns& o) {
        // The full count, whatever the list below shows: 200 names and 3 elements without one give
        // 203, with 80 names listed.
        o.Intreg("numar", lipsa.Numar());
        if (lipsa.elemente_fara_obiect > 0) {
            o.Intreg("elemente_fara_obiect", lipsa.elemente_fara_obiect);
            o.Texte("guiduri", lipsa.guiduri);
        }
        const std::size_t arata = std::min(lipsa.nume.size(), kObiecteAratate);
        o.Texte("obiecte", std::vector<std::string>(lipsa.nume.begin(), lipsa.nume.begin() + static_cast<std::ptrdiff_t>(arata)));
        if (!versiuni.empty())
            o.Obiect("din_versiunile", [&](comenzi::Raspuns& v) {
                for (const auto& [versiune, numar] : versiuni) v.Intreg(std::to_string(versiune), numar);
            });
    });
    obiect.Lista("propuneri", [&](comenzi::Raspuns& lista) {
        for (std::size_t i = 0; i < candidati.size() && i < kPropuneriAratate; ++i) {
            const CandidatBiblioteca& c = candidati[i];
            lista.Obiect([&](comenzi::Raspuns& o) {
                o.Text("id", c.id).Text("nume", c.nume).Text("unde", c.unde);
                if (c.migrare) o.Bool("migrare", true);
                // The count belongs to the version, not to this folder's contents: two libraries
                // of version 27 both show the number of missing names that end in 27. A candidate
                // without a version has 0, which is never a key here.
                if (const auto gasit = versiuni.find(c.versiune_din_nume); gasit != versiuni.end())
                    o.Intreg("potrivita_pentru_lipsa", gasit->second);
            });
        }
    });
}

std::string PropuneBiblioteci(const rapidjson::Value& op, SchimbareSetare& schimbare) {
    // Set before anything can be refused, so the proposal carries it on each way out.
    schimbare.anulare = modelare::Anulare::Niciuna();
    ParametriBiblioteci p;
    if (std::string eroare = CitesteParametriiBibliotecilor(op, p); !eroare.empty()) return eroare;
    return PropuneActiunea(kActiuniBiblioteci, p, schimbare, kAlteActiuniBiblioteci);
}

// The operation is read again, as nothing of the parsed parameters is kept from the proposal. The
// result is measured by a census of missing objects on either side of the action.
std::string AplicaBiblioteci(const rapidjson::Value& op, SchimbareSetare& schimbare) {
    ParametriBiblioteci p;
    if (std::string eroare = CitesteParametriiBibliotecilor(op, p); !eroare.empty()) return eroare;
    // Must run before the action, since afterwards the earlier number can't be recovered. It
    // follows the parsing, so an unreadable operation doesn't pay for a walk through the project.
    const std::int32_t inainte = CautaObiecteleLipsa().Numar();
    if (std::string eroare = AplicaActiunea(kActiuniBiblioteci, p, schimbare, kAlteActiuniBiblioteci); !eroare.empty())
        return eroare;
    // A fresh census, not an adjusted number: it asks the host again for the parts and elements.
    const std::int32_t dupa = CautaObiecteleLipsa().Numar();
    schimbare.atentie = "obiecte lipsă: " + std::to_string(inainte) + " → " + std::to_string(dupa);
    // Advice is added only when an addition had something to fill and the count did not fall: 12 →
    // 12 gets it, 12 → 7 and 0 → 0 do not. It is still a success, so the function returns "".
    if (schimbare.actiune == "adauga" && inainte > 0 && dupa >= inainte)
        schimbare.atentie += "; Archicad n-a încărcat încă obiectele: omul face File > Libraries and Objects > Reload "
                             "Libraries, iar dacă tot nu apar, salvează și repornește Archicad (biblioteca rămâne în proiect)";
    return "";
}

}  // namespace setari
