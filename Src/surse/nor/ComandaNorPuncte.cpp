#include "surse/nor/ComandaNorPuncte.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>

#include "Api/ApelExport.hpp"
#include "Api/ApelFerestre.hpp"
#include "Api/ApelModeler.hpp"
#include "json/Eroare.hpp"
#include "json/MembriJson.hpp"
#include "json/ParseazaJson.hpp"
#include "jurnal/Jurnal.hpp"
#include "platforma/Ceas.hpp"
#include "surse/nor/CititorNori.hpp"
#include "surse/parcele/IndexulParcelelor.hpp"
#include "surse/pdf/RefacerePdf.hpp"

namespace surse {

namespace {

constexpr std::uint64_t kMaximCompartimente = 20000;

// A number member within [minim, maxim]; the default when it is missing or not a number.
double CitesteNumarInInterval(const rapidjson::Value& parametri, const char* cheie, double implicit, double minim,
                              double maxim) {
    const rapidjson::Value* v = comenzi::IaMembru(parametri, cheie);
    if (v == nullptr || !v->IsNumber()) return implicit;
    const double x = v->GetDouble();
    if (!std::isfinite(x) || x < minim || x > maxim)
        throw comenzi::Eroare(std::string("`") + cheie + "` iese din intervalul permis");
    return x;
}

std::uint64_t CitesteMaximPuncte(const rapidjson::Value& parametri) {
    return static_cast<std::uint64_t>(std::trunc(CitesteNumarInInterval(parametri, "max_puncte", 150000, 1000, 400000)));
}

double LaMilimetru(double v) { return std::round(v * 1000.0) / 1000.0; }

// A centroid's coordinate in whole millimetres, halves away from zero.
std::int64_t Milimetri(double suma, std::uint64_t numar) {
    const double mm = std::round(suma / static_cast<double>(numar) * 1000.0);
    return std::isfinite(mm) && std::abs(mm) < 9.2e18 ? static_cast<std::int64_t>(mm) : 0;
}

void ScrieCentrele(comenzi::Raspuns& o, const char* cheie, const HartaCelule& h) {
    o.Lista(cheie, [&](comenzi::Raspuns& l) {
        h.Fiecare([&](CheieCelula, const Celula& c) {
            l.Intreg64(Milimetri(c.prima, c.numar)).Intreg64(Milimetri(c.a_doua, c.numar));
        });
    });
}

std::string ListaNorilor(const ModelerAPI::Model& model, const FiltruNori& filtru) {
    comenzi::Raspuns r;
    ScrieNorii(r, CitesteNorii(model, filtru));
    return r.Gata();
}

std::string HistogramaCotelor(const ModelerAPI::Model& model, const FiltruNori& filtru, const rapidjson::Value& p) {
    const double pas = CitesteNumarInInterval(p, "pas", 0.01, 0.002, 1.0);
    Histograma histograma;
    const std::vector<NorCitit> nori = CitesteNoriiPentruHistograma(model, filtru, histograma, pas);
    comenzi::Raspuns r;
    ScrieNorii(r, nori);
    if (histograma.empty()) return r.Gata();
    std::int64_t kmin = histograma.begin()->first, kmax = kmin;
    for (const auto& [k, n] : histograma) kmin = std::min(kmin, k), kmax = std::max(kmax, k);
    // The span in unsigned arithmetic, which holds any two 64-bit bins' distance.
    const std::uint64_t span = static_cast<std::uint64_t>(kmax) - static_cast<std::uint64_t>(kmin);
    std::uint64_t m = 1;
    if (span >= kMaximCompartimente)
        for (m = 2; span / m >= kMaximCompartimente; m *= 2) {
        }
    std::vector<std::uint64_t> raportate(static_cast<std::size_t>(span / m + 1), 0);
    for (const auto& [k, n] : histograma)
        raportate[static_cast<std::size_t>((static_cast<std::uint64_t>(k) - static_cast<std::uint64_t>(kmin)) / m)] += n;
    r.Real("z0", LaMilimetru(static_cast<double>(kmin) * pas));
    r.Real("pas", static_cast<double>(m) * pas);
    r.Lista("numar", [&](comenzi::Raspuns& l) {
        for (const std::uint64_t n : raportate) l.Natural(n);
    });
    return r.Gata();
}

std::string FeliiOrizontale(const ModelerAPI::Model& model, const FiltruNori& filtru, const rapidjson::Value& p) {
    std::vector<double> cote;
    const rapidjson::Value* lista = comenzi::IaMembru(p, "cote");
    if (lista != nullptr && lista->IsArray())
        for (const auto& v : lista->GetArray())
            if (v.IsNumber() && std::isfinite(v.GetDouble())) cote.push_back(v.GetDouble());
    if (cote.empty() || cote.size() > 60)
        throw comenzi::Eroare("`cote` = lista cotelor (m) la care se taie norul, intre 1 si 60");
    const std::uint64_t maxim = CitesteMaximPuncte(p);
    const double pas = CitesteNumarInInterval(p, "pas", 0.03, 0.005, 1.0);
    const double grosime = CitesteNumarInInterval(p, "grosime", 0.04, 0.005, 1.0);
    CeluleRarite felii(cote.size(), pas, maxim);
    const std::vector<NorCitit> nori = CitesteNoriiPentruFelii(model, filtru, cote, grosime / 2.0, felii);
    comenzi::Raspuns r;
    ScrieNorii(r, nori);
    r.Real("pas", felii.pas).Real("grosime", grosime).Text("unitate", "mm");
    r.Lista("felii", [&](comenzi::Raspuns& l) {
        for (std::size_t i = 0; i < cote.size(); ++i)
            l.Obiect([&](comenzi::Raspuns& o) {
                o.Real("cota", cote[i]).Natural("n", felii.harti[i].size());
                ScrieCentrele(o, "xy", felii.harti[i]);
            });
    });
    return r.Gata();
}

std::string SectiuniVerticale(const ModelerAPI::Model& model, const FiltruNori& filtru, const rapidjson::Value& p) {
    std::vector<LinieVerticala> linii;
    const rapidjson::Value* lista = comenzi::IaMembru(p, "linii");
    if (lista != nullptr && lista->IsArray()) {
        for (const auto& l : lista->GetArray()) {
            if (!l.IsArray() || l.Size() != 4 || !std::all_of(l.Begin(), l.End(), [](const rapidjson::Value& v) {
                    return v.IsNumber() && std::isfinite(v.GetDouble());
                }))
                throw comenzi::Eroare("fiecare linie = [x0, y0, x1, y1], in metri");
            const double x0 = l[0].GetDouble(), y0 = l[1].GetDouble(), x1 = l[2].GetDouble(), y1 = l[3].GetDouble();
            const double lungime = std::hypot(x1 - x0, y1 - y0);
            if (!(lungime >= 0.2)) throw comenzi::Eroare("o linie are sub 20 cm");
            linii.push_back({x0, y0, (x1 - x0) / lungime, (y1 - y0) / lungime, lungime});
        }
    }
    if (linii.empty() || linii.size() > 40) throw comenzi::Eroare("`linii` = intre 1 si 40 de linii [x0, y0, x1, y1]");
    double de_la = -0.1, pana_la = 0.1;
    const rapidjson::Value* banda = comenzi::IaMembru(p, "banda");
    if (banda != nullptr && banda->IsArray() && banda->Size() == 2 && (*banda)[0].IsNumber() && (*banda)[1].IsNumber() &&
        std::isfinite((*banda)[0].GetDouble()) && std::isfinite((*banda)[1].GetDouble())) {
        de_la = std::min((*banda)[0].GetDouble(), (*banda)[1].GetDouble());
        pana_la = std::max((*banda)[0].GetDouble(), (*banda)[1].GetDouble());
    }
    if (pana_la - de_la > 5.0)
        throw comenzi::Eroare("`banda` = [de la, pina la] metri fata de linie, cel mult 5 m latime");
    const std::uint64_t maxim = CitesteMaximPuncte(p);
    const double pas = CitesteNumarInInterval(p, "pas", 0.05, 0.005, 1.0);
    CeluleRarite sectiuni(linii.size(), pas, maxim);
    const std::vector<NorCitit> nori = CitesteNoriiPentruVerticale(model, filtru, linii, de_la, pana_la, sectiuni);
    comenzi::Raspuns r;
    ScrieNorii(r, nori);
    r.Real("pas", sectiuni.pas);
    r.Lista("banda", [&](comenzi::Raspuns& l) { l.Real(de_la).Real(pana_la); });
    r.Text("unitate", "mm");
    r.Lista("verticale", [&](comenzi::Raspuns& l) {
        for (std::size_t i = 0; i < linii.size(); ++i)
            l.Obiect([&](comenzi::Raspuns& o) {
                o.Real("lungime", LaMilimetru(linii[i].lungime)).Natural("n", sectiuni.harti[i].size());
                ScrieCentrele(o, "sz", sectiuni.harti[i]);
            });
    });
    return r.Gata();
}

}  // namespace

GSErrCode ObtineModelul3D(ModelerAPI::Model& model) {
    if (api::Model3D(&model) == NoError && model.GetElementCount() > 0) return NoError;
    model = ModelerAPI::Model{};
    Modeler::SightPtr sight;
    if (const GSErrCode cod = api::SightPentruExport(&sight)) return cod;
    if (!sight) return api::kEroareGenerala;
    Modeler::IAttributeReader* cititor = nullptr;
    if (const GSErrCode cod = api::CititorDeAtributeNou(&cititor)) return cod;
    const GSErrCode cod = api::EXPGetModel(&sight, &model, cititor);
    static_cast<void>(api::ElibereazaCititorul(cititor));
    sight.reset();
    return cod;
}

std::string ComandaNorPuncte(const std::string& parametri) {
    rapidjson::Document document;
    if (!comenzi::ParseazaJson(parametri, document) || !document.IsObject()) throw comenzi::Eroare("parametri invalizi");
    std::string actiune = "lista";
    if (const rapidjson::Value* v = comenzi::IaMembru(document, "actiune"); v != nullptr && v->IsString())
        actiune = comenzi::IaText(document, "actiune");
    FiltruNori filtru;
    if (const rapidjson::Value* v = comenzi::IaMembru(document, "nor"); v != nullptr && v->IsString())
        filtru.nor = comenzi::IaText(document, "nor");
    if (const rapidjson::Value* c = comenzi::IaMembru(document, "cutie"); c != nullptr && c->IsArray() && c->Size() == 4) {
        double v[4];
        for (rapidjson::SizeType i = 0; i < 4; ++i) {
            if (!(*c)[i].IsNumber() || !std::isfinite((*c)[i].GetDouble()))
                throw comenzi::Eroare("`cutie` = [xmin, ymin, xmax, ymax], in metri");
            v[i] = (*c)[i].GetDouble();
        }
        filtru.are_cutie = true;
        filtru.xmin = std::min(v[0], v[2]), filtru.xmax = std::max(v[0], v[2]);
        filtru.ymin = std::min(v[1], v[3]), filtru.ymax = std::max(v[1], v[3]);
    }
    const auto inceput = platforma::CeasulCurent().AcumStabil();

    ModelerAPI::Model model;
    GSErrCode cod = ObtineModelul3D(model);
    if (cod != NoError || model.GetElementCount() == 0) {
        API_WindowInfo fereastra;
        const bool citita = api::FereastraCurenta(&fereastra) == NoError;
        API_WindowInfo trei_d;
        trei_d.typeID = APIWind_3DModelID;
        if (api::SchimbaFereastra(&trei_d) == NoError) {
            static_cast<void>(api::Reconstruieste3D());
            model = ModelerAPI::Model{};
            cod = ObtineModelul3D(model);
            if (citita && fereastra.typeID != APIWind_3DModelID) static_cast<void>(api::SchimbaFereastra(&fereastra));
        }
    }
    legatura::ScrieInJurnal("nor_puncte " + actiune + ": modelul 3D, cod " + CodSemnat(cod) + ", " +
                            std::to_string(model.GetElementCount()) + " elemente");
    if (cod != NoError)
        throw comenzi::Eroare("Archicad n-a dat modelul 3D (cod " + CodSemnat(cod) +
                              "); deschide o data fereastra 3D (F3) si reincearca");
    std::string raspuns;
    if (actiune == "lista")
        raspuns = ListaNorilor(model, filtru);
    else if (actiune == "histograma")
        raspuns = HistogramaCotelor(model, filtru, document);
    else if (actiune == "felii")
        raspuns = FeliiOrizontale(model, filtru, document);
    else if (actiune == "verticale")
        raspuns = SectiuniVerticale(model, filtru, document);
    else
        throw comenzi::Eroare("`actiune` = lista | histograma | felii | verticale");
    legatura::ScrieInJurnal("nor_puncte " + actiune + ": " + std::to_string(MilisecundeDeLa(inceput)) + " ms, " +
                            std::to_string(raspuns.size()) + " octeti");
    return raspuns;
}

}  // namespace surse
