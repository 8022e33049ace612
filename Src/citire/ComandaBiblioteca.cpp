/*
 * Answers from one list of library parts, taken fresh from the host on each call. With an id or
 * search words the parts are scored, sorted and written up to the limit; otherwise they are
 * counted per folder. Names and search words are compared in normalised form, so both sides must
 * go through the same normalisation. Sizes are asked from the host only for the parts actually
 * written, not for the whole library.
 */
#include "citire/ComandaBiblioteca.hpp"

#include <optional>
#include <algorithm>
#include <chrono>
#include <map>

#include "Api/ApelBiblioteca.hpp"
#include "Api/ApelMemorie.hpp"
#include "json/Eroare.hpp"
#include "jurnal/Jurnal.hpp"
#include "json/Raspuns.hpp"
#include "citire/IndexulBibliotecii.hpp"
#include "citire/Maximul.hpp"
#include "platforma/Ceas.hpp"

namespace citire {

namespace {

constexpr std::array<std::string_view, 6> kTipuri{"toate", "obiect", "lampa", "usa", "fereastra", "luminator"};
constexpr int kMaximImplicit = 15;
constexpr int kMaximRezultate = 50;

// Bytes from 0x80 up count as word bytes, so a UTF-8 letter of several bytes is never split.
// Capitals do not count, so the text must already be in lower case. The cast matters where char is
// signed, since those bytes would be negative there.
bool OctetDeCuvant(char c) {
    const auto octet = static_cast<unsigned char>(c);
    return (octet >= 'a' && octet <= 'z') || (octet >= '0' && octet <= '9') || octet >= 0x80;
}

// Matches are moved out of `obiecte`, so the caller may still use its size afterwards but not the
// parts in it.
std::vector<ObiectBiblioteca> Cauta(std::vector<ObiectBiblioteca>& obiecte, const std::string& id,
                                    const std::vector<std::string>& cuvinte) {
    std::vector<ObiectBiblioteca> potrivite;
    const std::string id_normalizat = NormalizeazaPentruCautare(id);
    for (ObiectBiblioteca& obiect : obiecte) {
        int scor = 0;
        if (!id.empty()) {
            // The id must match byte for byte, while the name is compared normalised. When an id
            // is given, the search words play no part.
            if (obiect.id == id || obiect.nume_normalizat == id_normalizat) scor = 100;
        } else {
            // Each word scores once, at the best place it is found: whole in the name, inside the
            // name, in the subtypes, then in the folder. For two words, one whole in the name and
            // one only in the folder, the part gets 6 + 1 = 7. A word found nowhere adds nothing
            // but does not exclude the part.
            for (const std::string& cuvant : cuvinte) {
                const int in_nume = CautaCuvantul(obiect.nume_normalizat, cuvant);
                if (in_nume == 2)
                    scor += 6;
                else if (in_nume == 1)
                    scor += 4;
                else if (obiect.subtipuri_normalizate.find(cuvant) != std::string::npos)
                    scor += 3;
                else if (obiect.dosar_normalizat.find(cuvant) != std::string::npos)
                    scor += 1;
            }
        }
        if (scor <= 0) continue;
        obiect.scor = scor;
        potrivite.push_back(std::move(obiect));
    }
    // Higher score first, then the shorter name, then the names' bytes; a stable sort keeps the host's order
    // among parts equal in all three, so that the same library always gives the same reply.
    std::stable_sort(potrivite.begin(), potrivite.end(), [](const ObiectBiblioteca& a, const ObiectBiblioteca& b) {
        if (a.scor != b.scor) return a.scor > b.scor;
        if (a.nume.size() != b.nume.size()) return a.nume.size() < b.nume.size();
        return a.nume < b.nume;
    });
    return potrivite;
}

void ScrieRezultatul(comenzi::Raspuns& rezultate, const ObiectBiblioteca& obiect) {
    double a = 0.0, b = 0.0;
    std::int32_t numar = 0;
    GSHandle parametri = nullptr;
    // A refusal leaves both sizes 0; the additional parameters are not read, only given back, each array's own
    // block with the list.
    if (api::ParametriiObiectului(obiect.index_biblioteca, &a, &b, &numar, &parametri) != NoError) a = b = 0.0;
    api::ElibereazaParametrii(parametri);
    rezultate.Obiect([&](comenzi::Raspuns& r) {
        r.Text("nume", obiect.nume).Text("id", obiect.id).Text("tip", obiect.tip);
        // Empty texts are left out of the reply, so a reader must expect these three keys to be
        // missing.
        if (!obiect.subtip.empty()) r.Text("subtip", obiect.subtip);
        if (!obiect.subtipuri.empty()) r.Text("subtipuri", obiect.subtipuri);
        if (!obiect.dosar.empty()) r.Text("dosar", obiect.dosar);
        // Rounded half away from zero to 3 decimals; a size that is not a finite number is written as null.
        r.Rotunjit("a", a, 3).Rotunjit("b", b, 3);
    });
}

}  // namespace

std::vector<std::string> CuvinteleCautate(const comenzi::Parametri& parametri) {
    // One text, or a list of texts (an entry that is no text passed over).
    std::vector<std::string> texte;
    if (std::optional<std::string> text = parametri.Text("cauta")) texte.push_back(std::move(*text));
    if (const std::optional<comenzi::ListaJson> lista = parametri.Lista("cauta"))
        for (std::size_t i = 0; i < lista->Marime(); ++i)
            if (std::optional<std::string> text = lista->Text(i)) texte.push_back(std::move(*text));
    std::vector<std::string> cuvinte;
    for (const std::string_view text : texte) {
        // The added space closes the last word, which would otherwise never reach the check below.
        // "usa de lemn" gives "usa" and "lemn", since "de" is on the ignored list.
        const std::string t = NormalizeazaPentruCautare(text) + " ";
        std::string cuvant;
        for (const char c : t) {
            if (OctetDeCuvant(c)) {
                cuvant += c;
                continue;
            }
            const bool ignorat =
                std::find(CuvinteIgnorate.begin(), CuvinteIgnorate.end(), cuvant) != CuvinteIgnorate.end();
            // The length is in bytes, so a single letter of two bytes passes. Once the list is
            // full, further words are dropped without an error.
            if (cuvant.size() >= 2 && !ignorat && std::find(cuvinte.begin(), cuvinte.end(), cuvant) == cuvinte.end() &&
                cuvinte.size() < static_cast<std::size_t>(kMaximCuvinte))
                cuvinte.push_back(cuvant);
            cuvant.clear();
        }
    }
    return cuvinte;
}

int CautaCuvantul(std::string_view text, std::string_view cuvant) {
    // An empty word would be found at every position, so it is answered before the search.
    if (cuvant.empty()) return 0;
    int gasit = 0;
    // Searches on after a match inside a word, because a whole one may follow: "usa" in "usage
    // usa" is first found at 0, inside a word, then at 6, standing alone, which gives 2. Moving on
    // by one byte also catches overlapping matches.
    for (std::size_t pozitie = text.find(cuvant); pozitie != std::string_view::npos;
         pozitie = text.find(cuvant, pozitie + 1)) {
        gasit = 1;
        const std::size_t dupa = pozitie + cuvant.size();
        const bool inceput = pozitie == 0 || !OctetDeCuvant(text[pozitie - 1]);
        const bool sfarsit = dupa >= text.size() || !OctetDeCuvant(text[dupa]);
        if (inceput && sfarsit) return 2;
    }
    return gasit;
}

std::string ComandaBiblioteca(const std::string& parametri) {
    const comenzi::Parametri citite(parametri, comenzi::Citire::Ingaduitoare);
    const auto inceput = platforma::CeasulCurent().AcumStabil();
    std::string tip = "toate";
    if (std::optional<std::string> valoare = citite.Text("tip")) {
        tip = std::move(*valoare);
        if (std::find(kTipuri.begin(), kTipuri.end(), tip) == kTipuri.end())
            throw comenzi::Eroare("`tip` e obiect, lampa, usa, fereastra, luminator sau toate");
    }
    const auto maxim = static_cast<int>(CitesteMaximul(citite, kMaximImplicit, kMaximRezultate));
    std::string id;
    if (std::optional<std::string> valoare = citite.Text("id")) id = std::move(*valoare);
    const std::vector<std::string> cuvinte = CuvinteleCautate(citite);

    // Listed before the way of answering is chosen, so both replies carry `incarcate`, the number
    // of parts of the asked kind.
    std::vector<ObiectBiblioteca> obiecte = ListeazaObiecteleBibliotecii(tip);
    const std::string incarcate = std::to_string(obiecte.size());
    comenzi::Raspuns raspuns;
    raspuns.Intreg("incarcate", static_cast<std::int32_t>(obiecte.size()));

    // A `cauta` made up only of ignored or too short words leaves no search words and so gets the
    // folder counts, not an empty result.
    if (!id.empty() || !cuvinte.empty()) {
        const std::vector<ObiectBiblioteca> potrivite = Cauta(obiecte, id, cuvinte);
        const std::size_t scrise = std::min(potrivite.size(), static_cast<std::size_t>(maxim));
        raspuns.Intreg("potrivite", static_cast<std::int32_t>(potrivite.size()));
        raspuns.Lista("rezultate", [&](comenzi::Raspuns& rezultate) {
            for (std::size_t i = 0; i < scrise; ++i) ScrieRezultatul(rezultate, potrivite[i]);
        });
        // `potrivite` is the full number of matches: with 20 of them and a limit of 15, the reply
        // says 20, holds 15 and sets `trunchiat`.
        raspuns.Bool("trunchiat", scrise < potrivite.size());
        const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
            platforma::CeasulCurent().AcumStabil() - inceput).count();
        legatura::ScrieInJurnal("biblioteca: " + incarcate + " obiecte, " + std::to_string(potrivite.size()) +
                                " potrivite, " + std::to_string(ms) + " ms");
        return raspuns.Gata();
    }

    // Overview: parts per folder, the fullest first, equal counts by the folders' bytes.
    std::map<std::string, std::int32_t> pe_dosare;
    // Parts without a folder are counted together under a label of their own.
    for (const ObiectBiblioteca& obiect : obiecte) ++pe_dosare[obiect.dosar.empty() ? "(încorporate)" : obiect.dosar];
    std::vector<std::pair<std::string, std::int32_t>> dosare(pe_dosare.begin(), pe_dosare.end());
    // The map hands over the folders in byte order, and the stable sort keeps that order among
    // equal counts.
    std::stable_sort(dosare.begin(), dosare.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
    // Cut after sorting, so the folders with the fewest parts are the ones dropped.
    if (dosare.size() > static_cast<std::size_t>(kMaximCategorii)) dosare.resize(kMaximCategorii);
    raspuns.Lista("categorii", [&](comenzi::Raspuns& categorii) {
        // The names are captured with initialisers because a C++17 lambda cannot capture a
        // structured binding directly.
        for (const auto& [dosar, numar] : dosare)
            categorii.Obiect([&dosar = dosar, numar = numar](comenzi::Raspuns& c) {
                c.Text("dosar", dosar).Intreg("obiecte", numar);
            });
    });
    legatura::ScrieInJurnal("biblioteca: " + incarcate + " obiecte, fara cautare");
    return raspuns.Gata();
}

}  // namespace citire
