// "parcela" by phase: the parameters read, the index renewed and searched, the hits held to the locality asked,
// their contours found, the best marked and shown, and the reply.
#include "surse/parcele/ComandaParcela.hpp"

#include <algorithm>
#include <cmath>
#include <set>
#include <unordered_set>
#include <utility>
#include <vector>

#include "Api/ApelExport.hpp"
#include "citire/ArataElementele.hpp"
#include "citire/Marcaje.hpp"
#include "json/Eroare.hpp"
#include "json/Raspuns.hpp"
#include "jurnal/Jurnal.hpp"
#include "platforma/Ceas.hpp"
#include "surse/parcele/IndexulParcelelor.hpp"
#include "surse/parcele/ParametriParcela.hpp"

namespace surse {

namespace {

// Limits the marks and the zoom only; parcels past it are still in the reply.
constexpr std::size_t kEvidentiateMaxim = 20;

// `Niciuna` means no locality was applied: none was asked, or the drawing names none. `Negasit`
// covers both no match and several partial ones. The reply turns the three into null, true and
// false.
enum class StareUat { Niciuna, Gasit, Negasit };

// What one search found, phase by phase.
struct CautareParcela {
    std::vector<PotrivireParcela> potriviri;  // the labels holding the number, then those in the locality
    // Turns false as soon as this search builds the index, for whatever reason.
    bool din_cache = true;
    // `cautare_ms` gathers two phases: the search in the index, then the finding of contours.
    std::int64_t verificare_ms = 0, cautare_ms = 0;
    std::vector<std::pair<std::string, std::string>> localitati;  // normalized name -> name, the first contour's
    StareUat stare = StareUat::Niciuna;
    // `filtru` is set once the asked locality is compared with the drawing's, even if it matches
    // none; `exista_in_alte` says that the number was found, but only outside that locality.
    bool filtru = false, exista_in_alte = false;
    std::vector<PotrivireParcela> gasite, fara_parcela;  // with a contour (best first, at most `max`), without
    // Warnings for the reply; they do not stop the search.
    std::vector<std::string> atentie;
    std::string motiv;  // why nothing was marked
    bool evidentiat = false;
};

std::string Uneste(const std::vector<std::string>& texte) {
    std::string rezultat;
    for (const std::string& t : texte) rezultat += (rezultat.empty() ? "" : ", ") + t;
    return rezultat;
}

// `p` is the scale, not a number of digits: 1000 keeps three decimals and 1 gives a whole number.
double Rotunjit(double v, double p) { return std::round(v * p) / p; }

// A label outside the locality contours has no `uat`, and reads as an empty name here and below.
std::string NumeleUat(const PotrivireParcela& p) { return p.uat == nullptr ? "" : p.uat->nume; }
std::string NumeleUatNormalizat(const PotrivireParcela& p) { return p.uat == nullptr ? "" : p.uat->nume_normalizat; }

// The hit must carry a label, which is read without a test; its text is asked of the index.
void ScrieEticheta(comenzi::Raspuns& r, const PotrivireParcela& p) {
    const IndexParcele& index = IndexulParcelelor();
    const EtichetaIndexata& e = *p.eticheta;
    r.Obiect("eticheta", [&](comenzi::Raspuns& o) {
        o.Text("id", TextulGuidului(e.guid))
            .Text("text", index.TextulEtichetei(e))
            .Rotunjit("x", e.x, 3)
            .Rotunjit("y", e.y, 3)
            .Intreg("etaj", e.etaj);
    });
}

// The key is written either way, so a reader of the reply finds null and not a missing field.
void ScrieTextSauNull(comenzi::Raspuns& r, std::string_view cheie, const std::string& text) {
    if (text.empty())
        r.Null(cheie);
    else
        r.Text(cheie, text);
}


// The index built again when it is stale (another project, other counts of texts or polylines, or asked), then
// searched; built once more when a label changed since.
void ReinnoiesteIndexul(const ParametriParcela& p, CautareParcela& c) {
    IndexParcele& index = IndexulParcelelor();
    // Held until the function returns, so the project's reading, a build and the search all run
    // under it.
    InPlanulDeEtaj in_plan;
    const auto inceput_verificare = platforma::CeasulCurent().AcumStabil();
    std::vector<API_Guid> texte, polilinii;
    // The two lists are filled along with the fingerprint and handed on to a build, so the
    // elements need not be listed again.
    const AmprentaProiectului amprenta = CitesteAmprentaProiectului(texte, polilinii);
    c.verificare_ms = MilisecundeDeLa(inceput_verificare);
    std::string motiv_refacere;
    bool vechi = !index.construit;
    // The first cause that applies is the one logged. An index not built yet skips this and is
    // built without a reason, as there is nothing to redo.
    if (!vechi) {
        if (p.reconstruieste)
            motiv_refacere = "cerut (reconstruieste)";
        else if (amprenta.identitate != index.identitate)
            motiv_refacere = "alt proiect";
        else if (amprenta.texte != index.texte || amprenta.polilinii != index.polilinii)
            motiv_refacere = "texte " + std::to_string(index.texte) + " -> " + std::to_string(amprenta.texte) +
                             ", polilinii " + std::to_string(index.polilinii) + " -> " +
                             std::to_string(amprenta.polilinii);
        vechi = !motiv_refacere.empty();
    }
    if (vechi) {
        if (index.construit) legatura::ScrieInJurnal("parcela: refac indexul (" + motiv_refacere + ")");
        ConstruiesteIndexulParcelelor(amprenta, texte, polilinii);
        c.din_cache = false;
    }
    const auto inceput_cautare = platforma::CeasulCurent().AcumStabil();
    // Equal counts cannot show a label edited in place; the search reports that by returning true.
    // Only an index kept from before is then built again, so one command builds at most once. The
    // new index has to be searched in turn, as the first answer came from the old one.
    if (CautaNumarulInIndex(p.curat.numar, c.potriviri) && c.din_cache) {
        legatura::ScrieInJurnal("parcela: refac indexul (o eticheta s-a schimbat de la construirea lui)");
        ConstruiesteIndexulParcelelor(amprenta, texte, polilinii);
        c.din_cache = false;
        CautaNumarulInIndex(p.curat.numar, c.potriviri);
    }
    // If a changed label forced a build, its time is counted here as well.
    c.cautare_ms = MilisecundeDeLa(inceput_cautare);
}

// The hits held to the locality asked: its exact normalized name, else the one drawing locality that holds it or
// that it holds.
void FiltreazaDupaUat(const ParametriParcela& p, CautareParcela& c) {
    for (const ConturUat& u : IndexulParcelelor().contururi_uat) {
        if (u.nume.empty()) continue;
        // Several contours may share a normalized name; the first spelling met is the one shown to
        // the user.
        if (std::none_of(c.localitati.begin(), c.localitati.end(), [&](const auto& l) { return l.first == u.nume_normalizat; }))
            c.localitati.emplace_back(u.nume_normalizat, u.nume);
    }
    // Without a locality asked, the hits stay as they are and the state remains `Niciuna`.
    if (p.uat.empty()) return;
    // A drawing with no named localities gives nothing to compare with, so the request is dropped
    // with a warning and the hits are kept.
    if (c.localitati.empty()) {
        c.atentie.push_back("desenul nu are contururi de UAT cu nume; am ignorat UAT-ul cerut");
        return;
    }
    c.filtru = true;
    std::set<std::string> rezolvate;
    // The comparison is exact, so `p.uat` must already be in the normalized form. Trying it before
    // the partial match matters: with "alba" and "alba iulia" in the drawing, asking for "alba"
    // picks the first, while a partial match alone would find both and settle on neither.
    if (std::any_of(c.localitati.begin(), c.localitati.end(), [&](const auto& l) { return l.first == p.uat; })) {
        rezolvate.insert(p.uat);
    } else {
        std::vector<const std::pair<std::string, std::string>*> partiale;
        // Holding works either way: "iulia" is found in "alba iulia", and "comuna alba" holds
        // "alba".
        for (const auto& l : c.localitati)
            if (l.first.find(p.uat) != std::string::npos || p.uat.find(l.first) != std::string::npos)
                partiale.push_back(&l);
        // A partial name is accepted only if it points to one locality. With several, nothing is
        // resolved, and the warning lists them so that the user can choose.
        if (partiale.size() == 1) {
            rezolvate.insert(partiale.front()->first);
        } else if (partiale.size() > 1) {
            std::vector<std::string> nume;
            for (const auto* l : partiale) nume.push_back(l->second);
            c.atentie.push_back("UAT-ul cerut se potriveste cu mai multe din desen (" + Uneste(nume) + "); spune-l intreg");
        }
    }
    c.stare = rezolvate.empty() ? StareUat::Negasit : StareUat::Gasit;
    std::vector<PotrivireParcela> pastrate;
    std::set<std::string> in_alte;
    for (const PotrivireParcela& potrivire : c.potriviri) {
        // Compared by name and not by contour, so a locality drawn as several contours is kept
        // whole. When nothing was resolved, no hit passes.
        if (potrivire.uat != nullptr && rezolvate.contains(potrivire.uat->nume_normalizat))
            pastrate.push_back(potrivire);
        else
            in_alte.insert(potrivire.uat == nullptr ? "(in afara UAT-urilor)" : potrivire.uat->nume);
    }
    // The other localities are mentioned only if the one asked has no hit at all.
    if (pastrate.empty() && !in_alte.empty()) {
        c.atentie.push_back("numarul exista in alte UAT-uri: " + Uneste({in_alte.begin(), in_alte.end()}));
        c.exista_in_alte = true;
    }
    c.potriviri = std::move(pastrate);
}

// Each hit's contour, through a cache emptied for this search; exact hits first, then the smaller parcel, one hit
// a contour, at most `max`.
void GasesteContururile(const ParametriParcela& p, CautareParcela& c) {
    IndexParcele& index = IndexulParcelelor();
    {
        // The index outlives a command, and a contour can be reshaped without changing the counts
        // that decide a rebuild. Emptying the polygons makes the shapes be read anew.
        index.poligoane.Goleste();
        const auto inceput_contururi = platforma::CeasulCurent().AcumStabil();
        InPlanulDeEtaj in_plan;
        for (PotrivireParcela& potrivire : c.potriviri) {
            // The hit is completed in place and then copied into one of the two lists, so the
            // contour must be looked for before the copy.
            GasesteConturulParcelei(potrivire);
            (potrivire.contur != nullptr ? c.gasite : c.fara_parcela).push_back(potrivire);
        }
        c.cautare_ms += MilisecundeDeLa(inceput_contururi);
    }
    // Hits equal in both respects keep the order in which the search gave them. The areas are read
    // without a test, so an entry of `gasite` must have its polygon.
    std::stable_sort(c.gasite.begin(), c.gasite.end(), [](const PotrivireParcela& a, const PotrivireParcela& b) {
        if (a.exacta != b.exacta) return a.exacta;
        return a.poligon->arie < b.poligon->arie;
    });
    std::unordered_set<API_Guid, GS::GuidHash> vazute;
    // Runs after the sort, so of several labels in one contour the best hit, now the first, is the
    // one that stays.
    std::erase_if(c.gasite, [&](const PotrivireParcela& g) { return !vazute.insert(g.contur->guid).second; });
    // Cut after duplicates are gone, so the warning counts parcels and not labels: with `maxim` 10
    // and 14 contours it says 10 of 14.
    if (c.gasite.size() > static_cast<std::size_t>(p.maxim)) {
        c.atentie.push_back("am intors primele " + std::to_string(p.maxim) + " din " + std::to_string(c.gasite.size()) +
                            " parcele");
        c.gasite.resize(static_cast<std::size_t>(p.maxim));
    }
}

// Why nothing is marked, or "" when the parcels found are to be.
std::string MotivulNemarcarii(const ParametriParcela& p, const CautareParcela& c) {
    // Taken from the list already cut to `max`. Parcels outside the localities share the empty
    // name, which counts as one more locality.
    std::set<std::string> uat_uri_gasite;
    for (const PotrivireParcela& g : c.gasite) uat_uri_gasite.insert(NumeleUatNormalizat(g));
    if (!p.arata) return "arata:false";
    // The order of these tests decides the message. An unresolved locality also leaves both lists
    // empty, so it has to be told apart before the tests on empty lists; likewise the number
    // existing elsewhere comes before the number not existing.
    if (c.stare == StareUat::Negasit) return "UAT-ul cerut nu exista in desen";
    if (c.gasite.empty() && !c.fara_parcela.empty()) return "eticheta exista, dar nu sta in niciun contur inchis";
    if (c.gasite.empty() && c.exista_in_alte) return "numarul nu exista in UAT-ul cerut (vezi `atentie`)";
    if (c.gasite.empty()) return "nicio eticheta cu acest numar";
    // With a locality applied this cannot be in doubt. Without one, parcels from two localities
    // would be marked together, so the user is asked which is meant.
    if (!c.filtru && uat_uri_gasite.size() > 1) return "mai multe parcele cu acest numar in UAT-uri diferite; spune UAT-ul";
    return "";
}

// The first kEvidentiateMaxim contours marked in place of the last search's, the plan zoomed to their box with a
// margin of 15% a side.
void Marcheaza(const ParametriParcela& p, CautareParcela& c) {
    c.motiv = MotivulNemarcarii(p, c);
    // Leaving here keeps the marks of the previous search on the plan.
    if (!c.motiv.empty()) return;
    IndexParcele& index = IndexulParcelelor();
    std::vector<API_Guid> guiduri;
    std::vector<std::string> texte;
    double xmin = 0, ymin = 0, xmax = 0, ymax = 0;
    for (std::size_t i = 0; i < c.gasite.size() && i < kEvidentiateMaxim; ++i) {
        const Poligon& poligon = *c.gasite[i].poligon;
        guiduri.push_back(c.gasite[i].contur->guid);
        texte.push_back(TextulGuidului(c.gasite[i].contur->guid));
        // The first contour sets the box; growing it from the zeros above would pull the origin
        // into the view.
        if (i == 0) {
            xmin = poligon.xmin, ymin = poligon.ymin, xmax = poligon.xmax, ymax = poligon.ymax;
        } else {
            xmin = std::min(xmin, poligon.xmin), ymin = std::min(ymin, poligon.ymin);
            xmax = std::max(xmax, poligon.xmax), ymax = std::max(ymax, poligon.ymax);
        }
    }
    // The old marks go, and their list is emptied, before anything new is drawn. If the marking
    // then throws, the list does not name marks that are already removed.
    citire::ScoateMarcaje(index.ultimele_evidentiate);
    index.ultimele_evidentiate.clear();
    try {
        // A refusal thrown here becomes the reply's `motiv`, so the parcels found are still
        // answered.
        citire::ArataElementele(guiduri, p.culoare, "parcela " + p.curat.numar);
        // A side under 1 m counts as 1 m for the margin. A box of 40 by 20 gets 6 and 3 on each
        // side, so the plan shows 52 by 26.
        const double w = std::max(xmax - xmin, 1.0), h = std::max(ymax - ymin, 1.0);
        // A failed zoom is only logged; the marks are in place, and the search still counts as
        // marked.
        if (const GSErrCode cod = ZoomPeCutie(xmin - 0.15 * w, ymin - 0.15 * h, xmax + 0.15 * w, ymax + 0.15 * h))
            legatura::ScrieInJurnal("parcela: zoom pe cutie, cod " + std::to_string(cod));
        index.ultimele_evidentiate = std::move(texte);
        c.evidentiat = true;
    } catch (const comenzi::Eroare& e) {
        c.motiv = e.what();
    }
}

void ScrieParcelele(comenzi::Raspuns& r, const CautareParcela& c) {
    r.Lista("gasite", [&](comenzi::Raspuns& l) {
        for (const PotrivireParcela& g : c.gasite) {
            const Poligon& pol = *g.poligon;
            l.Obiect([&](comenzi::Raspuns& o) {
                o.Text("id", TextulGuidului(g.contur->guid))
                    .Text("strat", NumeleStratului(g.contur->strat))
                    .Intreg("etaj", g.contur->etaj);
                ScrieTextSauNull(o, "uat", NumeleUat(g));
                o.Text("potrivire", g.exacta ? "exacta" : "token");
                ScrieEticheta(o, g);
                o.Rotunjit("arie", pol.arie, 2).Rotunjit("perimetru", pol.perimetru, 2).Intreg("varfuri", pol.varfuri);
                o.Lista("bbox", [&](comenzi::Raspuns& b) {
                    b.Rotunjit(pol.xmin, 3).Rotunjit(pol.ymin, 3).Rotunjit(pol.xmax, 3).Rotunjit(pol.ymax, 3);
                });
                o.Lista("centru", [&](comenzi::Raspuns& centru) {
                    // The middle of the bounding box, rounded to the millimetre: 10 and 13 give 23
                    // * 500 = 11500 mm, so 11.5. It can fall outside a parcel of irregular shape.
                    centru.Rotunjit(Rotunjit((pol.xmin + pol.xmax) * 500.0, 1.0) / 1000.0, 3)
                        .Rotunjit(Rotunjit((pol.ymin + pol.ymax) * 500.0, 1.0) / 1000.0, 3);
                });
            });
        }
    });
    // `max` does not shorten this list; it cuts only the parcels found.
    r.Lista("fara_parcela", [&](comenzi::Raspuns& l) {
        for (const PotrivireParcela& f : c.fara_parcela)
            l.Obiect([&](comenzi::Raspuns& o) {
                ScrieEticheta(o, f);
                ScrieTextSauNull(o, "uat", NumeleUat(f));
            });
    });
}

std::string ScrieRaspunsul(const ParametriParcela& p, const CautareParcela& c, std::int64_t total_ms) {
    const IndexParcele& index = IndexulParcelelor();
    comenzi::Raspuns r;
    r.Text("numar", p.curat.numar);
    ScrieTextSauNull(r, "uat_cerut", p.uat);
    if (c.stare == StareUat::Niciuna)
        r.Null("uat_gasit");
    else
        r.Bool("uat_gasit", c.stare == StareUat::Gasit);
    ScrieParcelele(r, c);
    // A locality not settled on is answered with the names the drawing has. The set sorts them and
    // drops repeated spellings, and at most 100 are written.
    if (c.stare == StareUat::Negasit) {
        std::set<std::string> disponibile;
        for (const auto& l : c.localitati) disponibile.insert(l.second);
        std::vector<std::string> primele;
        for (const std::string& n : disponibile) {
            if (primele.size() == 100) break;
            primele.push_back(n);
        }
        r.Texte("uat_disponibile", primele);
    }
    r.Bool("evidentiat", c.evidentiat);
    // Filled by `Marcheaza` whenever nothing was marked, either with its own reason or with the
    // error's text.
    if (!c.evidentiat) r.Text("motiv", c.motiv);
    r.Texte("atentie", c.atentie);
    // Parcel and locality contours are counted together, whereas `uat_uri` counts only the
    // locality contours with a name.
    const auto contururi = static_cast<std::int32_t>(index.contururi.size() + index.contururi_uat.size());
    const auto cu_nume = static_cast<std::int32_t>(std::count_if(
        index.contururi_uat.begin(), index.contururi_uat.end(), [](const ConturUat& u) { return !u.nume.empty(); }));
    r.Obiect("index", [&](comenzi::Raspuns& o) {
        o.Intreg("texte", static_cast<std::int32_t>(index.etichete.size()))
            .Intreg("contururi", contururi)
            .Intreg("uat_uri", cu_nume)
            .Intreg("cladiri_sarite", static_cast<std::int32_t>(index.cladiri_sarite))
            .Intreg("construit_ms", static_cast<std::int32_t>(index.construit_ms))
            .Bool("din_cache", c.din_cache)
            .Intreg("verificare_ms", static_cast<std::int32_t>(c.verificare_ms))
            .Intreg("cautare_ms", static_cast<std::int32_t>(c.cautare_ms))
            .Intreg("total_ms", static_cast<std::int32_t>(total_ms));
    });
    return r.Gata();
}

}  // namespace

GSErrCode ZoomPeCutie(double xmin, double ymin, double xmax, double ymax) {
    const API_Box cutie{xmin, ymin, xmax, ymax};
    return api::Zoom(&cutie);
}

std::string ComandaParcela(const std::string& parametri) {
    const auto inceput = platforma::CeasulCurent().AcumStabil();
    const ParametriParcela p = CitesteParametriiParcelei(parametri);
    CautareParcela c;
    // The search goes on with the first word alone, and the warning tells the user what was left
    // out.
    if (!p.curat.rest.empty())
        c.atentie.push_back("am cautat doar primul cuvant, \"" + p.curat.numar + "\"; restul (\"" + p.curat.rest +
                            "\") nu face parte din numar");
    // The phases depend on this order: the filter reads the localities of the renewed index,
    // contours are sought only for the hits it keeps, the marking takes them sorted and cut, and
    // the reply reports whether the marking worked.
    ReinnoiesteIndexul(p, c);
    FiltreazaDupaUat(p, c);
    GasesteContururile(p, c);
    Marcheaza(p, c);
    // `total_ms` is taken before the reply is written; the log line below measures again and
    // includes the writing.
    const std::string raspuns = ScrieRaspunsul(p, c, MilisecundeDeLa(inceput));
    legatura::ScrieInJurnal("parcela " + p.curat.numar + (p.uat.empty() ? "" : " / " + p.uat) + ": " +
                            std::to_string(c.gasite.size()) + " gasite, " + std::to_string(c.fara_parcela.size()) +
                            " fara parcela, " + (c.evidentiat ? "evidentiat" : "neevidentiat") +
                            (c.din_cache ? ", din cache, " : ", index nou, ") + std::to_string(MilisecundeDeLa(inceput)) +
                            " ms");
    return raspuns;
}

}  // namespace surse
