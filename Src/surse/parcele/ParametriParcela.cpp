#include "surse/parcele/ParametriParcela.hpp"

#include <algorithm>

#include <rapidjson/document.h>

#include "json/CitireOperatie.hpp"
#include "json/Eroare.hpp"
#include "json/MembriJson.hpp"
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
    if (!text) comenzi::IaParteaIntreaga(document, "numar", p.cerut);
    p.curat = CurataNumarul(p.cerut);
    if (p.curat.numar.empty())
        throw comenzi::Eroare("lipseste numarul cadastral / topografic (`numar`), sau dupa scoaterea prefixelor (nr., "
                              "cad., IE, CF...) nu mai ramine nimic: \"" + p.cerut + "\"");
    p.uat = NormalizeazaUat(comenzi::IaText(document, "uat"));
    comenzi::IaBool(document, "arata", p.arata);
    if (const std::string culoare = comenzi::IaText(document, "culoare"); culoare == "verde" || culoare == "rosu")
        p.culoare = culoare;
    if (!comenzi::IaIntreg(document, "max", p.maxim)) p.maxim = 20;
    p.maxim = std::clamp(p.maxim, 1, 500);
    p.reconstruieste = comenzi::EsteAdevarat(document, "reconstruieste");
    return p;
}

}  // namespace surse
