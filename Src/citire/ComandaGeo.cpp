/*
 * Replies with the project's coordinate system, survey point, map reference and place, as the host
 * holds them. The two host calls are not equally important: without the geolocation the command
 * fails, while without the survey point's transformation the reply just lacks one key. Both codes
 * are logged before either is judged.
 */
#include "citire/ComandaGeo.hpp"

#include <numbers>

#include "Api/ApelGeolocatie.hpp"
#include "json/Eroare.hpp"
#include "jurnal/Jurnal.hpp"
#include "json/Raspuns.hpp"

namespace citire {

namespace {
// For lengths in metres, six decimals are a micrometre; for latitude and longitude in degrees,
// about a tenth of a metre.
constexpr int kZecimale = 6;
// Finer than the other values because matrix terms get multiplied by coordinates. Six decimals
// allow an error of 0.0000005 in a term, which over a coordinate of 500 000 becomes 0.25; nine
// decimals bring that down to 0.00025.
constexpr int kZecimaleTransformare = 9;
}  // namespace

std::string ComandaGeo(const std::string&) {
    API_GeoLocation geo;
    API_SurveyPointTransformation transformare;
    // Both are asked for, always and in this order; the log names both answers.
    const GSErrCode cod_geo = api::CitesteGeolocatia(&geo);
    const GSErrCode cod_transformare = api::TransformareaPunctuluiTopo(&transformare);
    legatura::ScrieInJurnal("geo: geolocatie " + std::to_string(cod_geo) + ", transformare " +
                            std::to_string(cod_transformare));
    // Thrown only after the log line, so the transformation's code is on record even when the
    // command fails.
    if (cod_geo != NoError)
        throw comenzi::Eroare("Archicad n-a dat georeferentierea proiectului (cod " + std::to_string(cod_geo) + ")");

    comenzi::Raspuns raspuns;
    raspuns
        .Obiect("sistem",
                [&](comenzi::Raspuns& s) {
                    s.Text("nume", geo.projectedCrs.name)
                        .Text("descriere", geo.projectedCrs.description)
                        .Text("datum", geo.projectedCrs.datumName)
                        .Text("datum_vertical", geo.projectedCrs.verticalDatumName)
                        .Text("proiectie", geo.projectedCrs.mapProjection)
                        .Text("zona", geo.projectedCrs.mapZone);
                })
        .Obiect("punct_topo_model",
                [&](comenzi::Raspuns& p) {
                    // The same survey point is given twice: here in the model's own coordinates,
                    // and in the next object as easting, northing and height on the map. A reader
                    // needs both to relate the model to the map.
                    p.Rotunjit("x", geo.surveyPointPosition.x, kZecimale)
                        .Rotunjit("y", geo.surveyPointPosition.y, kZecimale)
                        .Rotunjit("z", geo.surveyPointPosition.z, kZecimale);
                })
        .Obiect("punct_topo_real",
                [&](comenzi::Raspuns& p) {
                    p.Rotunjit("est", geo.geoReference.eastings, kZecimale)
                        .Rotunjit("nord", geo.geoReference.northings, kZecimale)
                        .Rotunjit("cota", geo.geoReference.orthogonalHeight, kZecimale);
                })
        .Obiect("axa_x",
                [&](comenzi::Raspuns& a) {
                    // The direction of the x axis as two components, not as an angle: 1 and 0 mean
                    // no rotation, 0 and 1 a quarter turn.
                    a.Rotunjit("abscisa", geo.geoReference.xAxisAbscissa, kZecimale)
                        .Rotunjit("ordonata", geo.geoReference.xAxisOrdinate, kZecimale);
                })
        .Rotunjit("scara", geo.geoReference.scale, kZecimale)
        .Obiect("loc", [&](comenzi::Raspuns& l) {
            l.Rotunjit("latitudine", geo.place.latitude, kZecimale)
                .Rotunjit("longitudine", geo.place.longitude, kZecimale)
                .Rotunjit("altitudine", geo.place.altitude, kZecimale)
                .Rotunjit("nord_grade", geo.place.north * 180.0 / std::numbers::pi, kZecimale);
        });
    // A missing key tells the reader that the host gave no transformation; an array of zeros could
    // be mistaken for a real one.
    if (cod_transformare == NoError) {
        raspuns.Lista("transformare_topo", [&](comenzi::Raspuns& l) {
            for (const double x : transformare.tmx) l.Rotunjit(x, kZecimaleTransformare);
        });
    }
    return raspuns.Gata();
}

}  // namespace citire
