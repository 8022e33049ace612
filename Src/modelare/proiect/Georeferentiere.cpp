// "georeferentiere": a model point tied to its Stereo '70 coordinates, and the model's x axis turned there.
#include <cmath>
#include <string>

#include "Api/ApelGeolocatie.hpp"
#include "json/CitireOperatie.hpp"
#include "modelare/ajutoare/texte/ExplicaCodulDeEroare.hpp"
#include "modelare/ajutoare/texte/TexteOperatiei.hpp"
#include "modelare/proiect/SchimbariProiect.hpp"

namespace modelare {

std::string PregatesteGeoreferentiere(const rapidjson::Value& intrare, Operatie& operatie) {
    constexpr std::string_view kPunctele =
        "la georeferentiere dai x, y (punctul din model, în metri) și est, nord (coordonatele lui Stereo '70)";
    double x = 0.0, y = 0.0, est = 0.0, nord = 0.0;
    comenzi::CitireOperatie citire(intrare);
    citire.NumarCerut("x", x, kPunctele).NumarCerut("y", y, kPunctele);
    citire.NumarCerut("est", est, kPunctele).NumarCerut("nord", nord, kPunctele);
    if (!citire.Refuz().empty()) return citire.Refuz();
    if (est < 100000.0 || est > 900000.0 || nord < 200000.0 || nord > 800000.0)
        return "Est/Nord nu cad în România în Stereo '70 (Est 100.000–900.000, Nord 200.000–800.000); verifică ordinea: "
               "în inventarul topografic X e NORDUL, Y e ESTUL";
    operatie.x1 = x, operatie.y1 = y, operatie.x2 = est, operatie.y2 = nord;
    operatie.nivel = 0.0;
    operatie.rotire = 0.0;
    citire.NumarOptional("cota", operatie.nivel, &operatie.are_nivel).NumarOptional("rotatie_grade", operatie.rotire);

    API_GeoLocation actuala;
    if (api::CitesteGeolocatia(&actuala) != NoError) actuala = API_GeoLocation{};
    std::string descriere = "Georeferențiere: punctul (" + FormateazaCuPunct(x) + "; " + FormateazaCuPunct(y) +
                            ") din model = Est " + FormateazaCuPunct(est) + ", Nord " + FormateazaCuPunct(nord);
    if (operatie.are_nivel) descriere += ", cotă " + FormateazaCuPunct(operatie.nivel);
    descriere += " (Stereo '70, EPSG:3844), axa X rotită " + FormateazaCuPunct(operatie.rotire) + "°";
    const double est_actual = actuala.geoReference.eastings, nord_actual = actuala.geoReference.northings;
    if (std::abs(est_actual) > 1e-6 || std::abs(nord_actual) > 1e-6)
        descriere += "; ÎNLOCUIEȘTE Est " + FormateazaCuPunct(est_actual) + ", Nord " + FormateazaCuPunct(nord_actual);
    operatie.descriere = std::move(descriere);
    return {};
}

std::string ExecutaGeoreferentiere(Operatie& operatie) {
    API_GeoLocation geo;
    if (const GSErrCode cod = api::CitesteGeolocatia(&geo); cod != NoError) return ExplicaCodulDeEroare(cod);
    geo.surveyPointPosition.x = operatie.x1;
    geo.surveyPointPosition.y = operatie.y1;
    geo.geoReference.eastings = operatie.x2;
    geo.geoReference.northings = operatie.y2;
    if (operatie.are_nivel) geo.geoReference.orthogonalHeight = operatie.nivel;
    const double a = operatie.rotire * 3.141592653589793 / 180.0;
    geo.geoReference.xAxisAbscissa = std::cos(a);
    geo.geoReference.xAxisOrdinate = std::sin(a);
    if (geo.geoReference.scale <= 0.0) geo.geoReference.scale = 1.0;
    geo.projectedCrs.name = GS::UniString(u"EPSG:3844");
    geo.projectedCrs.description = GS::UniString(u"Pulkovo 1942(58) / Stereo70");
    geo.projectedCrs.datumName = GS::UniString(u"Pulkovo 1942(58)");
    geo.projectedCrs.verticalDatumName = GS::UniString(u"Marea Neagra 1975");
    geo.projectedCrs.mapProjection = GS::UniString(u"Stereo70");
    const GSErrCode cod = api::SeteazaGeolocatia(&geo);
    return cod == NoError ? std::string() : ExplicaCodulDeEroare(cod);
}

}  // namespace modelare
