/*
 * JSON text becomes a checked set of parameters here, with defaults filled in, before any work on
 * the model starts. The cloud filter is read for whichever action is asked; the sampling keys are
 * read only for the action that uses them, so those of another action are ignored. Refusals gather
 * in the shared `CitireOperatie` while the helpers carry on, and the public function throws at the
 * end if there is one. An unknown action is let through for the command to refuse.
 */
#include "surse/nor/ParametriNor.hpp"

#include <algorithm>
#include <cmath>
#include <string_view>

#include <rapidjson/document.h>

#include "json/CitireOperatie.hpp"
#include "json/Eroare.hpp"
#include "json/ParseazaJson.hpp"

namespace surse {

namespace {

// True for an empty list, so the callers check the count themselves.
bool ToateFinite(const std::vector<double>& numere) {
    return std::all_of(numere.begin(), numere.end(), [](double x) { return std::isfinite(x); });
}

std::string IeseDinInterval(std::string_view cheie) { return "`" + std::string(cheie) + "` iese din intervalul permis"; }

// `cutie` = [xmin, ymin, xmax, ymax], put in order; a list of another length is no box.
void CitesteCutiaNorilor(comenzi::CitireOperatie& citire, FiltruNori& filtru) {
    constexpr std::string_view k = "`cutie` = [xmin, ymin, xmax, ymax], in metri";
    std::vector<double> v;
    citire.Numere("cutie", v, {.maxim = 4, .element = k});
    if (v.size() != 4) return;
    if (!ToateFinite(v)) {
        citire.Refuza(k);
        return;
    }
    filtru.are_cutie = true;
    // Any two opposite corners will do: [5, 9, 2, 1] gives x from 2 to 5 and y from 1 to 9.
    filtru.xmin = std::min(v[0], v[2]), filtru.xmax = std::max(v[0], v[2]);
    filtru.ymin = std::min(v[1], v[3]), filtru.ymax = std::max(v[1], v[3]);
}

void CitesteMaximulDePuncte(comenzi::CitireOperatie& citire, ParametriNor& p) {
    // Read as a double and then cut to a whole number: 1500.7 becomes 1500.
    double maxim = 150000;
    citire.NumarOptional("max_puncte", maxim, 1000, 400000, IeseDinInterval("max_puncte"));
    p.maxim_puncte = static_cast<std::uint64_t>(std::trunc(maxim));
}

// `cote`: its finite numbers, 1 to 60 of them.
void CitesteFeliile(comenzi::CitireOperatie& citire, ParametriNor& p) {
    constexpr std::string_view kCote = "`cote` = lista cotelor (m) la care se taie norul, intre 1 si 60";
    citire.Numere("cote", p.cote, {.maxim = 60, .prea_multe = kCote});
    // Dropped before the emptiness test, so a list left with nothing usable is refused like an
    // absent one.
    std::erase_if(p.cote, [](double x) { return !std::isfinite(x); });
    if (p.cote.empty()) citire.Refuza(kCote);
    CitesteMaximulDePuncte(citire, p);
    // The default is set just before the optional read, because slices and sections share the
    // field but start from different sizes.
    p.pas = 0.03;
    citire.NumarOptional("pas", p.pas, 0.005, 1.0, IeseDinInterval("pas"));
    citire.NumarOptional("grosime", p.grosime, 0.005, 1.0, IeseDinInterval("grosime"));
}

// `linii`: 1 to 40 lines [x0, y0, x1, y1] of at least 20 cm; `banda` = [from, to] across them, at most 5 m wide.
void CitesteSectiunile(comenzi::CitireOperatie& citire, ParametriNor& p) {
    constexpr std::string_view kLinii = "`linii` = intre 1 si 40 de linii [x0, y0, x1, y1]";
    constexpr std::string_view k = "fiecare linie = [x0, y0, x1, y1], in metri";
    citire.Lista("linii", {.maxim = 40, .prea_multe = kLinii}, [&](comenzi::CitireOperatie& element) -> std::string {
        std::vector<API_Coord> capete;
        element.PunctePlate(
            capete, {.minim = 2, .maxim = 2, .forma = k, .prea_multe = k, .prea_putine = k, .element = k});
        // The refusal is already recorded, so nothing is added; leaving here also keeps the code
        // below from indexing points that may not exist.
        if (!element.Refuz().empty()) return "";
        const double x0 = capete[0].x, y0 = capete[0].y, x1 = capete[1].x, y1 = capete[1].y;
        if (!ToateFinite({x0, y0, x1, y1})) return std::string(k);
        // Ends far apart enough (1e308 and -1e308) make a length no double holds: no line of a building's cloud.
        const double lungime = std::hypot(x1 - x0, y1 - y0);
        if (!std::isfinite(lungime)) return std::string(k);
        // This floor also protects the division below, which would have no direction to give for
        // two equal ends.
        if (!(lungime >= 0.2)) return "o linie are sub 20 cm";
        // Stored as a start, a unit direction and a length: [0, 0, 3, 4] becomes the start (0, 0),
        // the direction (0.6, 0.8) and the length 5.
        p.linii.push_back({x0, y0, (x1 - x0) / lungime, (y1 - y0) / lungime, lungime});
        return "";
    });
    if (p.linii.empty()) citire.Refuza(kLinii);
    std::vector<double> banda;
    citire.Numere("banda", banda, {.maxim = 2});
    // Anything but two finite numbers leaves the default band of 10 cm on either side. The ends
    // may come in either order: [0.5, -0.2] is read as -0.2 to 0.5.
    if (banda.size() == 2 && ToateFinite(banda))
        p.de_la = std::min(banda[0], banda[1]), p.pana_la = std::max(banda[0], banda[1]);
    // Tested after the ends are ordered, so the difference is a true width: -2 to 3 passes, -2 to
    // 3.5 does not.
    if (p.pana_la - p.de_la > 5.0) citire.Refuza("`banda` = [de la, pina la] metri fata de linie, cel mult 5 m latime");
    CitesteMaximulDePuncte(citire, p);
    p.pas = 0.05;
    citire.NumarOptional("pas", p.pas, 0.005, 1.0, IeseDinInterval("pas"));
}

}  // namespace

ParametriNor CitesteParametriiNorului(const std::string& parametri) {
    rapidjson::Document document;
    comenzi::CitireOperatie citire(document);
    // The parse has to run first, since it fills the document that `EsteObiect` then looks at.
    if (!comenzi::ParseazaJson(parametri, document) || !citire.EsteObiect()) throw comenzi::Eroare("parametri invalizi");
    ParametriNor p;
    // The action is written into the log's lines as it is: a name.
    citire.NumeOptional("actiune", p.actiune);
    p.filtru.nor = citire.TextSauGol("nor");
    CitesteCutiaNorilor(citire, p.filtru);
    // `lista` has no sampling of its own and matches no branch, so its `pas` stays 0.
    if (p.actiune == "histograma") {
        p.pas = 0.01;
        citire.NumarOptional("pas", p.pas, 0.002, 1.0, IeseDinInterval("pas"));
    } else if (p.actiune == "felii") {
        CitesteFeliile(citire, p);
    } else if (p.actiune == "verticale") {
        CitesteSectiunile(citire, p);
    }
    if (!citire.Refuz().empty()) throw comenzi::Eroare(citire.Refuz());
    return p;
}

}  // namespace surse
