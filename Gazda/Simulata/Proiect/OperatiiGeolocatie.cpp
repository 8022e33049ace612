// The open project's geolocation, from its geo-reference and its location; the geo-reference set.
#include <cmath>
#include <initializer_list>

#include "Simulata/Proiect/OperatiiGeolocatie.hpp"

namespace simulata {

GSErrCode OperatiiGeolocatie::CitesteGeolocatia(API_Token, API_GeoLocation* geolocatie) {
    if (geolocatie == nullptr) return api::kParametriGresiti;
    if (!proiect.Deschis()) return api::kRefuzat;
    const Georeferinta& geo = proiect.Modelul().proiect.georeferinta;
    const Locatie& loc = proiect.Modelul().proiect.locatie;
    geolocatie->projectedCrs = {geo.sistem, geo.descriere, geo.datum, geo.datum_vertical, geo.proiectie, geo.zona};
    geolocatie->surveyPointPosition = {geo.x, geo.y, geo.z};
    geolocatie->geoReference = {geo.est, geo.nord, geo.cota, geo.abscisa_axei_x, geo.ordonata_axei_x, geo.scara};
    geolocatie->place = {loc.latitudine, loc.longitudine, loc.altitudine, loc.nord};
    return NoError;
}

// From the model to the coordinate system: turned by the x axis' direction and scaled about the survey point,
// which lands on its real-world coordinates. A zero axis has no direction: refused. (0.0 - s keeps an unturned
// model's zero positive.)
GSErrCode OperatiiGeolocatie::TransformareaPunctuluiTopo(API_Token, API_SurveyPointTransformation* transformare) {
    if (transformare == nullptr) return api::kParametriGresiti;
    if (!proiect.Deschis()) return api::kRefuzat;
    const Georeferinta& geo = proiect.Modelul().proiect.georeferinta;
    const double lungime = std::hypot(geo.abscisa_axei_x, geo.ordonata_axei_x);
    if (!(lungime > 0.0)) return api::kRefuzat;
    const double c = geo.scara * geo.abscisa_axei_x / lungime;
    const double s = geo.scara * geo.ordonata_axei_x / lungime;
    const double m[12] = {c,   0.0 - s, 0.0, geo.est - (c * geo.x - s * geo.y),
                          s,   c,   0.0, geo.nord - (s * geo.x + c * geo.y),
                          0.0, 0.0, 1.0, geo.cota - geo.z};
    for (int i = 0; i < 12; ++i) transformare->tmx[i] = m[i];
    return NoError;
}

// The coordinate system's texts, the survey point and the geo-reference, inside an undo step; the place on
// Earth is the location's, which this call leaves alone. A number that is not finite, a scale not above 0 or
// an x axis of no length is refused: the transformation needs them.
GSErrCode OperatiiGeolocatie::SeteazaGeolocatia(API_Token, const API_GeoLocation* geolocatie) {
    if (geolocatie == nullptr) return api::kParametriGresiti;
    if (!proiect.Deschis()) return api::kRefuzat;
    if (const GSErrCode cod = proiect.CerePas(); cod != NoError) return cod;
    const auto& p = geolocatie->surveyPointPosition;
    const auto& r = geolocatie->geoReference;
    for (double x : {p.x, p.y, p.z, r.eastings, r.northings, r.orthogonalHeight, r.xAxisAbscissa, r.xAxisOrdinate, r.scale})
        if (!std::isfinite(x)) return api::kParametriGresiti;
    if (!(r.scale > 0.0) || !(std::hypot(r.xAxisAbscissa, r.xAxisOrdinate) > 0.0)) return api::kParametriGresiti;
    const auto& crs = geolocatie->projectedCrs;
    return proiect.Schimba(Parti::Proiect, [&](Model& model) {
        Georeferinta& geo = model.proiect.georeferinta;
        geo.sistem = crs.name;
        geo.descriere = crs.description;
        geo.datum = crs.datumName;
        geo.datum_vertical = crs.verticalDatumName;
        geo.proiectie = crs.mapProjection;
        geo.zona = crs.mapZone;
        geo.x = p.x, geo.y = p.y, geo.z = p.z;
        geo.est = r.eastings, geo.nord = r.northings, geo.cota = r.orthogonalHeight;
        geo.abscisa_axei_x = r.xAxisAbscissa, geo.ordonata_axei_x = r.xAxisOrdinate;
        geo.scara = r.scale;
    });
}

}  // namespace simulata
