/*
 * A request for point clouds goes through here in three steps: the JSON parameters are read and
 * checked, the 3D model is obtained, and one of four functions builds the reply from it. Those
 * functions share a pattern: a reader walks the model's clouds and fills an accumulator passed by
 * reference, then the reply is written, starting with the clouds' own list. The reading must come
 * first, because the bins, cells and final cell size exist only after it. When no model is at
 * hand, the 3D window is opened briefly and the model is asked for once more.
 */
#include "surse/nor/ComandaNorPuncte.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>

#include "Api/ApelExport.hpp"
#include "Api/ApelFerestre.hpp"
#include "Api/ApelModeler.hpp"
#include "json/Eroare.hpp"
#include "jurnal/Jurnal.hpp"
#include "platforma/Ceas.hpp"
#include "surse/nor/CititorNori.hpp"
#include "surse/nor/ParametriNor.hpp"
#include "surse/parcele/IndexulParcelelor.hpp"
#include "surse/pdf/RefacerePdf.hpp"

namespace surse {

namespace {

// The most bins a histogram reply carries; a taller span is answered with wider bins instead of
// being cut.
constexpr std::uint64_t kMaximCompartimente = 20000;

// Metres in, metres out, kept to three decimals.
double LaMilimetru(double v) { return std::round(v * 1000.0) / 1000.0; }

// A centroid's coordinate in whole millimetres, halves away from zero.
std::int64_t Milimetri(double suma, std::uint64_t numar) {
    // A count of zero divides to NaN or infinity, which the next line turns into 0. A sum of 5.0
    // over 4 points is 1.25 m, so 1250.
    const double mm = std::round(suma / static_cast<double>(numar) * 1000.0);
    // The bound sits just under the largest 64-bit integer, about 9.22e18; converting a double
    // beyond that range is undefined behaviour.
    return std::isfinite(mm) && std::abs(mm) < 9.2e18 ? static_cast<std::int64_t>(mm) : 0;
}

// The list is flat, two integers a cell, so it holds twice as many numbers as the `n` the callers
// write beside it.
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

std::string HistogramaCotelor(const ModelerAPI::Model& model, const ParametriNor& p) {
    const double pas = p.pas;
    Histograma histograma;
    // The same pass that lists the clouds also fills `histograma`, whose keys are bin indexes: bin
    // k stands for the height k * pas.
    const std::vector<NorCitit> nori = CitesteNoriiPentruHistograma(model, p.filtru, histograma, pas);
    comenzi::Raspuns r;
    ScrieNorii(r, nori);
    // With no points counted the reply ends after the clouds, without `z0`, `pas` or `numar`; the
    // lines below need at least one bin.
    if (histograma.empty()) return r.Gata();
    std::int64_t kmin = histograma.begin()->first, kmax = kmin;
    for (const auto& [k, n] : histograma) kmin = std::min(kmin, k), kmax = std::max(kmax, k);
    // The span in unsigned arithmetic, which holds any two 64-bit bins' distance.
    const std::uint64_t span = static_cast<std::uint64_t>(kmax) - static_cast<std::uint64_t>(kmin);
    // `m` is how many original bins go into one reported bin, doubled until the list fits. A span
    // of 50000 gives 25000 at m = 2, still too many, then 12500 at m = 4, so 12501 bins are
    // reported.
    std::uint64_t m = 1;
    if (span >= kMaximCompartimente)
        for (m = 2; span / m >= kMaximCompartimente; m *= 2) {
        }
    // The extra one is there because both end bins count. Heights with no points stay as zeros, so
    // a bin's position alone gives its height.
    std::vector<std::uint64_t> raportate(static_cast<std::size_t>(span / m + 1), 0);
    for (const auto& [k, n] : histograma)
        raportate[static_cast<std::size_t>((static_cast<std::uint64_t>(k) - static_cast<std::uint64_t>(kmin)) / m)] += n;
    // `kmin` counts original bins, so it is multiplied by the original width and not by the merged
    // one reported next. Reported bin i then starts at z0 + i times the reported `pas`.
    r.Real("z0", LaMilimetru(static_cast<double>(kmin) * pas));
    r.Real("pas", static_cast<double>(m) * pas);
    r.Lista("numar", [&](comenzi::Raspuns& l) {
        for (const std::uint64_t n : raportate) l.Natural(n);
    });
    return r.Gata();
}

std::string FeliiOrizontale(const ModelerAPI::Model& model, const ParametriNor& p) {
    const std::vector<double>& cote = p.cote;
    const double grosime = p.grosime;
    // One map of cells a height, so `harti[i]` belongs to `cote[i]`, in the order asked.
    CeluleRarite felii(cote.size(), p.pas, p.maxim_puncte);
    const std::vector<NorCitit> nori = CitesteNoriiPentruFelii(model, p.filtru, cote, grosime / 2.0, felii);
    comenzi::Raspuns r;
    ScrieNorii(r, nori);
    // The cell size comes from the accumulator after the reading, not from the request, so the
    // reply states the size the cells really have.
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

std::string SectiuniVerticale(const ModelerAPI::Model& model, const ParametriNor& p) {
    const std::vector<LinieVerticala>& linii = p.linii;
    const double de_la = p.de_la, pana_la = p.pana_la;
    // As for the slices, `harti[i]` belongs to `linii[i]`, and the accumulator's own cell size is
    // the one reported.
    CeluleRarite sectiuni(linii.size(), p.pas, p.maxim_puncte);
    const std::vector<NorCitit> nori = CitesteNoriiPentruVerticale(model, p.filtru, linii, de_la, pana_la, sectiuni);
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
    // A model that comes back without elements counts as a miss, and the export is tried.
    if (api::Model3D(&model) == NoError && model.GetElementCount() > 0) return NoError;
    // Whatever the first attempt left in the model is dropped before the export fills it.
    model = ModelerAPI::Model{};
    Modeler::SightPtr sight;
    if (const GSErrCode cod = api::SightPentruExport(&sight)) return cod;
    // A call that reports success but gives no sight still has to end as an error, since the
    // export below needs one.
    if (!sight) return api::kEroareGenerala;
    Modeler::IAttributeReader* cititor = nullptr;
    if (const GSErrCode cod = api::CititorDeAtributeNou(&cititor)) return cod;
    const GSErrCode cod = api::EXPGetModel(&sight, &model, cititor);
    // The reader is released whether or not the export succeeded; the code returned is the
    // export's, not the release's.
    static_cast<void>(api::ElibereazaCititorul(cititor));
    sight.reset();
    return cod;
}

std::string ComandaNorPuncte(const std::string& parametri) {
    const ParametriNor p = CitesteParametriiNorului(parametri);
    const std::string& actiune = p.actiune;
    const auto inceput = platforma::CeasulCurent().AcumStabil();

    ModelerAPI::Model model;
    GSErrCode cod = ObtineModelul3D(model);
    // The code can be 0 with an empty model, so both are tested before the 3D window is opened.
    if (cod != NoError || model.GetElementCount() == 0) {
        API_WindowInfo fereastra;
        // The current window is noted before the switch, so that the user can be put back where
        // they were.
        const bool citita = api::FereastraCurenta(&fereastra) == NoError;
        API_WindowInfo trei_d;
        trei_d.typeID = APIWind_3DModelID;
        if (api::SchimbaFereastra(&trei_d) == NoError) {
            static_cast<void>(api::Reconstruieste3D());
            model = ModelerAPI::Model{};
            cod = ObtineModelul3D(model);
            // The return is skipped if the former window is unknown or was already the 3D one. Its
            // failure is ignored, as the model has been obtained by then.
            if (citita && fereastra.typeID != APIWind_3DModelID) static_cast<void>(api::SchimbaFereastra(&fereastra));
        }
    }
    legatura::ScrieInJurnal("nor_puncte " + actiune + ": modelul 3D, cod " + CodSemnat(cod) + ", " +
                            std::to_string(model.GetElementCount()) + " elemente");
    // Only a failing code is refused. An empty model with code 0 goes on to the action and is
    // answered as such.
    if (cod != NoError)
        throw comenzi::Eroare("Archicad n-a dat modelul 3D (cod " + CodSemnat(cod) +
                              "); deschide o data fereastra 3D (F3) si reincearca");
    std::string raspuns;
    if (actiune == "lista")
        raspuns = ListaNorilor(model, p.filtru);
    else if (actiune == "histograma")
        raspuns = HistogramaCotelor(model, p);
    else if (actiune == "felii")
        raspuns = FeliiOrizontale(model, p);
    else if (actiune == "verticale")
        raspuns = SectiuniVerticale(model, p);
    else
        throw comenzi::Eroare("`actiune` = lista | histograma | felii | verticale");
    legatura::ScrieInJurnal("nor_puncte " + actiune + ": " + std::to_string(MilisecundeDeLa(inceput)) + " ms, " +
                            std::to_string(raspuns.size()) + " octeti");
    return raspuns;
}

}  // namespace surse
