#include "surse/parcele/ComandaParcela.hpp"

#include <algorithm>
#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <map>
#include <set>
#include <unordered_set>

#include "Api/ApelExport.hpp"
#include "citire/ComenziMarcaje.hpp"
#include "citire/Marcaje.hpp"
#include "json/Eroare.hpp"
#include "json/MembriJson.hpp"
#include "json/ParseazaJson.hpp"
#include "json/Raspuns.hpp"
#include "jurnal/Jurnal.hpp"
#include "platforma/Ceas.hpp"
#include "surse/parcele/IndexulParcelelor.hpp"
#include "surse/parcele/TexteParcele.hpp"

namespace surse {

namespace {

constexpr std::size_t kEvidentiateMaxim = 20;

// A number's integer part in decimal. A 64-bit integer is written exactly; any other finite number is truncated
// toward zero and written from its own digits, never through a cast that its size could make undefined. A
// number that is not finite has no digits and reads as "".
std::string ParteaIntreaga(const rapidjson::Value& v) {
    if (v.IsInt64()) return std::to_string(v.GetInt64());
    if (v.IsUint64()) return std::to_string(v.GetUint64());
    const double d = v.GetDouble();
    if (!std::isfinite(d)) return "";
    char text[400];
    std::snprintf(text, sizeof text, "%.0f", std::trunc(d));
    return std::string(text) == "-0" ? "0" : text;
}

std::string NumarulCerut(const rapidjson::Value& parametri) {
    const rapidjson::Value* v = comenzi::IaMembru(parametri, "numar");
    if (v == nullptr) return "";
    if (v->IsString()) {
        std::string text;
        comenzi::IaTextIntreg(parametri, "numar", text);
        return text;
    }
    return v->IsNumber() ? ParteaIntreaga(*v) : "";
}

enum class StareUat { Niciuna, Gasit, Negasit };

std::string Uneste(const std::vector<std::string>& texte) {
    std::string rezultat;
    for (const std::string& t : texte) rezultat += (rezultat.empty() ? "" : ", ") + t;
    return rezultat;
}

double Rotunjit(double v, double p) { return std::round(v * p) / p; }

std::string NumeleUat(const PotrivireParcela& p) { return p.uat == nullptr ? "" : p.uat->nume; }
std::string NumeleUatNormalizat(const PotrivireParcela& p) { return p.uat == nullptr ? "" : p.uat->nume_normalizat; }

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

void ScrieTextSauNull(comenzi::Raspuns& r, std::string_view cheie, const std::string& text) {
    if (text.empty())
        r.Null(cheie);
    else
        r.Text(cheie, text);
}

}  // namespace

GSErrCode ZoomPeCutie(double xmin, double ymin, double xmax, double ymax) {
    const API_Box cutie{xmin, ymin, xmax, ymax};
    return api::Zoom(&cutie);
}

std::string ComandaParcela(const std::string& parametri) {
    const auto inceput = platforma::CeasulCurent().AcumStabil();
    rapidjson::Document document;
    if (!comenzi::ParseazaJson(parametri, document) || !document.IsObject())
        throw comenzi::Eroare("parametri invalizi pentru `parcela`");
    const std::string cerut = NumarulCerut(document);
    const NumarCurat curat = CurataNumarul(cerut);
    if (curat.numar.empty())
        throw comenzi::Eroare("lipseste numarul cadastral / topografic (`numar`), sau dupa scoaterea prefixelor (nr., "
                              "cad., IE, CF...) nu mai ramine nimic: \"" + cerut + "\"");
    const rapidjson::Value* uat_valoare = comenzi::IaMembru(document, "uat");
    const std::string uat_cerut =
        uat_valoare != nullptr && uat_valoare->IsString() ? NormalizeazaUat(comenzi::IaText(document, "uat")) : "";
    bool arata = true;
    if (bool b = true; comenzi::IaBool(document, "arata", b)) arata = b;
    std::string culoare = comenzi::IaText(document, "culoare");
    if (culoare != "galben" && culoare != "verde" && culoare != "rosu") culoare = "galben";
    std::int32_t maxim = 20;
    if (!comenzi::IaIntreg(document, "max", maxim)) maxim = 20;
    maxim = std::clamp(maxim, 1, 500);
    const bool reconstruieste = comenzi::EsteAdevarat(document, "reconstruieste");

    std::vector<std::string> atentie;
    if (!curat.rest.empty())
        atentie.push_back("am cautat doar primul cuvant, \"" + curat.numar + "\"; restul (\"" + curat.rest +
                          "\") nu face parte din numar");

    IndexParcele& index = IndexulParcelelor();
    std::vector<PotrivireParcela> potriviri;
    bool din_cache = true;
    std::int64_t verificare_ms = 0, cautare_ms = 0;
    {
        InPlanulDeEtaj in_plan;
        const auto inceput_verificare = platforma::CeasulCurent().AcumStabil();
        std::vector<API_Guid> texte, polilinii;
        const AmprentaProiectului amprenta = CitesteAmprentaProiectului(texte, polilinii);
        verificare_ms = MilisecundeDeLa(inceput_verificare);
        std::string motiv_refacere;
        bool vechi = !index.construit;
        if (!vechi) {
            if (reconstruieste)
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
            din_cache = false;
        }
        const auto inceput_cautare = platforma::CeasulCurent().AcumStabil();
        if (CautaNumarulInIndex(curat.numar, potriviri) && din_cache) {
            legatura::ScrieInJurnal("parcela: refac indexul (o eticheta s-a schimbat de la construirea lui)");
            ConstruiesteIndexulParcelelor(amprenta, texte, polilinii);
            din_cache = false;
            CautaNumarulInIndex(curat.numar, potriviri);
        }
        cautare_ms = MilisecundeDeLa(inceput_cautare);
    }

    // Localities: normalized name -> name, the first contour of a name giving it.
    std::vector<std::pair<std::string, std::string>> localitati;
    for (const ConturUat& u : index.contururi_uat) {
        if (u.nume.empty()) continue;
        if (std::none_of(localitati.begin(), localitati.end(), [&](const auto& l) { return l.first == u.nume_normalizat; }))
            localitati.emplace_back(u.nume_normalizat, u.nume);
    }
    StareUat stare = StareUat::Niciuna;
    bool filtru = false, exista_in_alte = false;
    if (!uat_cerut.empty()) {
        if (localitati.empty()) {
            atentie.push_back("desenul nu are contururi de UAT cu nume; am ignorat UAT-ul cerut");
        } else {
            filtru = true;
            std::set<std::string> rezolvate;
            if (std::any_of(localitati.begin(), localitati.end(), [&](const auto& l) { return l.first == uat_cerut; })) {
                rezolvate.insert(uat_cerut);
            } else {
                std::vector<const std::pair<std::string, std::string>*> partiale;
                for (const auto& l : localitati)
                    if (l.first.find(uat_cerut) != std::string::npos || uat_cerut.find(l.first) != std::string::npos)
                        partiale.push_back(&l);
                if (partiale.size() == 1) {
                    rezolvate.insert(partiale.front()->first);
                } else if (partiale.size() > 1) {
                    std::vector<std::string> nume;
                    for (const auto* l : partiale) nume.push_back(l->second);
                    atentie.push_back("UAT-ul cerut se potriveste cu mai multe din desen (" + Uneste(nume) +
                                      "); spune-l intreg");
                }
            }
            stare = rezolvate.empty() ? StareUat::Negasit : StareUat::Gasit;
            std::vector<PotrivireParcela> pastrate;
            std::set<std::string> in_alte;
            for (const PotrivireParcela& p : potriviri) {
                if (p.uat != nullptr && rezolvate.contains(p.uat->nume_normalizat))
                    pastrate.push_back(p);
                else
                    in_alte.insert(p.uat == nullptr ? "(in afara UAT-urilor)" : p.uat->nume);
            }
            if (pastrate.empty() && !in_alte.empty()) {
                atentie.push_back("numarul exista in alte UAT-uri: " + Uneste({in_alte.begin(), in_alte.end()}));
                exista_in_alte = true;
            }
            potriviri = std::move(pastrate);
        }
    }

    // Contours, through a cache emptied for this search.
    std::vector<PotrivireParcela> gasite, fara_parcela;
    {
        index.poligoane.clear();
        const auto inceput_contururi = platforma::CeasulCurent().AcumStabil();
        InPlanulDeEtaj in_plan;
        for (PotrivireParcela& p : potriviri) {
            GasesteConturulParcelei(p);
            (p.contur != nullptr ? gasite : fara_parcela).push_back(p);
        }
        cautare_ms += MilisecundeDeLa(inceput_contururi);
    }
    std::stable_sort(gasite.begin(), gasite.end(), [](const PotrivireParcela& a, const PotrivireParcela& b) {
        if (a.exacta != b.exacta) return a.exacta;
        return a.poligon->arie < b.poligon->arie;
    });
    {
        std::unordered_set<std::string> vazute;
        std::erase_if(gasite, [&](const PotrivireParcela& p) { return !vazute.insert(TextulGuidului(p.contur->guid)).second; });
    }
    if (gasite.size() > static_cast<std::size_t>(maxim)) {
        atentie.push_back("am intors primele " + std::to_string(maxim) + " din " + std::to_string(gasite.size()) +
                          " parcele");
        gasite.resize(static_cast<std::size_t>(maxim));
    }

    std::string motiv;
    bool evidentiat = false;
    std::set<std::string> uat_uri_gasite;
    for (const PotrivireParcela& p : gasite) uat_uri_gasite.insert(NumeleUatNormalizat(p));
    if (!arata)
        motiv = "arata:false";
    else if (stare == StareUat::Negasit)
        motiv = "UAT-ul cerut nu exista in desen";
    else if (gasite.empty() && !fara_parcela.empty())
        motiv = "eticheta exista, dar nu sta in niciun contur inchis";
    else if (gasite.empty() && exista_in_alte)
        motiv = "numarul nu exista in UAT-ul cerut (vezi `atentie`)";
    else if (gasite.empty())
        motiv = "nicio eticheta cu acest numar";
    else if (!filtru && uat_uri_gasite.size() > 1)
        motiv = "mai multe parcele cu acest numar in UAT-uri diferite; spune UAT-ul";
    else {
        std::vector<std::string> guiduri;
        double xmin = 0, ymin = 0, xmax = 0, ymax = 0;
        for (std::size_t i = 0; i < gasite.size() && i < kEvidentiateMaxim; ++i) {
            const Poligon& p = *gasite[i].poligon;
            guiduri.push_back(TextulGuidului(gasite[i].contur->guid));
            if (i == 0) {
                xmin = p.xmin, ymin = p.ymin, xmax = p.xmax, ymax = p.ymax;
            } else {
                xmin = std::min(xmin, p.xmin), ymin = std::min(ymin, p.ymin);
                xmax = std::max(xmax, p.xmax), ymax = std::max(ymax, p.ymax);
            }
        }
        citire::ScoateMarcaje(index.ultimele_evidentiate);
        index.ultimele_evidentiate.clear();
        const std::string cerere = comenzi::Raspuns()
                                       .Text("culoare", culoare)
                                       .Text("motiv", "parcela " + curat.numar)
                                       .Texte("elemente", guiduri)
                                       .Gata();
        try {
            citire::ComandaArata(cerere);
            const double w = std::max(xmax - xmin, 1.0), h = std::max(ymax - ymin, 1.0);
            if (const GSErrCode cod = ZoomPeCutie(xmin - 0.15 * w, ymin - 0.15 * h, xmax + 0.15 * w, ymax + 0.15 * h))
                legatura::ScrieInJurnal("parcela: zoom pe cutie, cod " + std::to_string(cod));
            index.ultimele_evidentiate = std::move(guiduri);
            evidentiat = true;
        } catch (const comenzi::Eroare& e) {
            motiv = e.what();
        }
    }

    comenzi::Raspuns r;
    r.Text("numar", curat.numar);
    ScrieTextSauNull(r, "uat_cerut", uat_cerut);
    if (stare == StareUat::Niciuna)
        r.Null("uat_gasit");
    else
        r.Bool("uat_gasit", stare == StareUat::Gasit);
    r.Lista("gasite", [&](comenzi::Raspuns& l) {
        for (const PotrivireParcela& p : gasite) {
            const Poligon& pol = *p.poligon;
            l.Obiect([&](comenzi::Raspuns& o) {
                o.Text("id", TextulGuidului(p.contur->guid))
                    .Text("strat", NumeleStratului(p.contur->strat))
                    .Intreg("etaj", p.contur->etaj);
                ScrieTextSauNull(o, "uat", NumeleUat(p));
                o.Text("potrivire", p.exacta ? "exacta" : "token");
                ScrieEticheta(o, p);
                o.Rotunjit("arie", pol.arie, 2).Rotunjit("perimetru", pol.perimetru, 2).Intreg("varfuri", pol.varfuri);
                o.Lista("bbox", [&](comenzi::Raspuns& b) {
                    b.Rotunjit(pol.xmin, 3).Rotunjit(pol.ymin, 3).Rotunjit(pol.xmax, 3).Rotunjit(pol.ymax, 3);
                });
                o.Lista("centru", [&](comenzi::Raspuns& c) {
                    c.Rotunjit(Rotunjit((pol.xmin + pol.xmax) * 500.0, 1.0) / 1000.0, 3)
                        .Rotunjit(Rotunjit((pol.ymin + pol.ymax) * 500.0, 1.0) / 1000.0, 3);
                });
            });
        }
    });
    r.Lista("fara_parcela", [&](comenzi::Raspuns& l) {
        for (const PotrivireParcela& p : fara_parcela)
            l.Obiect([&](comenzi::Raspuns& o) {
                ScrieEticheta(o, p);
                ScrieTextSauNull(o, "uat", NumeleUat(p));
            });
    });
    if (stare == StareUat::Negasit) {
        std::set<std::string> disponibile;
        for (const auto& l : localitati) disponibile.insert(l.second);
        std::vector<std::string> primele;
        for (const std::string& n : disponibile) {
            if (primele.size() == 100) break;
            primele.push_back(n);
        }
        r.Texte("uat_disponibile", primele);
    }
    r.Bool("evidentiat", evidentiat);
    if (!evidentiat) r.Text("motiv", motiv);
    r.Texte("atentie", atentie);
    const auto contururi = static_cast<std::int32_t>(index.contururi.size() + index.contururi_uat.size());
    const auto cu_nume = static_cast<std::int32_t>(std::count_if(
        index.contururi_uat.begin(), index.contururi_uat.end(), [](const ConturUat& u) { return !u.nume.empty(); }));
    const std::int64_t total_ms = MilisecundeDeLa(inceput);
    r.Obiect("index", [&](comenzi::Raspuns& o) {
        o.Intreg("texte", static_cast<std::int32_t>(index.etichete.size()))
            .Intreg("contururi", contururi)
            .Intreg("uat_uri", cu_nume)
            .Intreg("cladiri_sarite", static_cast<std::int32_t>(index.cladiri_sarite))
            .Intreg("construit_ms", static_cast<std::int32_t>(index.construit_ms))
            .Bool("din_cache", din_cache)
            .Intreg("verificare_ms", static_cast<std::int32_t>(verificare_ms))
            .Intreg("cautare_ms", static_cast<std::int32_t>(cautare_ms))
            .Intreg("total_ms", static_cast<std::int32_t>(total_ms));
    });
    const std::string raspuns = r.Gata();
    legatura::ScrieInJurnal("parcela " + curat.numar + (uat_cerut.empty() ? "" : " / " + uat_cerut) + ": " +
                            std::to_string(gasite.size()) + " gasite, " + std::to_string(fara_parcela.size()) +
                            " fara parcela, " + (evidentiat ? "evidentiat" : "neevidentiat") +
                            (din_cache ? ", din cache, " : ", index nou, ") + std::to_string(MilisecundeDeLa(inceput)) +
                            " ms");
    return raspuns;
}

}  // namespace surse
