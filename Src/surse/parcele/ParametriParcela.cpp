/*
 * Turns the JSON text into checked search parameters, settling the number first, so that a missing
 * or refused one throws before the other fields are read.
 */
#include "surse/parcele/ParametriParcela.hpp"

#include <algorithm>

#include <rapidjson/document.h>

#include "json/CitireOperatie.hpp"
#include "json/Eroare.hpp"
#include "json/ParseazaJson.hpp"
#include "json/ParteaIntreaga.hpp"

namespace surse {

ParametriParcela CitesteParametriiParcelei(const std::string& parametri) {
    rapidjson::Document document;
    comenzi::CitireOperatie citire(document);
    if (!comenzi::ParseazaJson(parametri, document) || !citire.EsteObiect())
        throw comenzi::Eroare("parametri invalizi pentru `parcela`");
    ParametriParcela p;
    bool text = false;
    citire.NumeOptional("numar", p.cerut, {}, &text);
    if (!citire.Refuz().empty()) throw comenzi::Eroare(citire.Refuz());
    // When `numar` is not given as text, its integer part is tried; if that yields nothing either,
    // the empty cleaned number below raises the error.
    if (!text) comenzi::IaParteaIntreaga(document, "numar", p.cerut);
    p.curat = CurataNumarul(p.cerut);
    if (p.curat.numar.empty())
        throw comenzi::Eroare("lipseste numarul cadastral / topografic (`numar`), sau dupa scoaterea prefixelor (nr., "
                              "cad., IE, CF...) nu mai ramine nimic: \"" + p.cerut + "\"");
    p.uat = NormalizeazaUat(citire.TextSauGol("uat"));
    p.maxim = 20;
    citire.Bool("arata", p.arata).Cuvant("culoare", p.culoare, {"verde", "rosu"}).IntregOptional("max", p.maxim);
    // Out-of-range limits are pulled in, not refused: 0 becomes 1 and 9000 becomes 500.
    p.maxim = std::clamp(p.maxim, 1, 500);
    p.reconstruieste = citire.EsteAdevarat("reconstruieste");
    return p;
}

}  // namespace surse
