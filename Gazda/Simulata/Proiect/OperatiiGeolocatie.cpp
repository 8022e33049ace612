// The open project's geolocation, from its geo-reference and its location; the geo-reference set.
#include <cmath>
#include <initializer_list>

#include "Simulata/Proiect/OperatiiGeolocatie.hpp"

namespace simulata {

namespace {

constexpr double kPiLocului = 3.14159265358979323846;

// The sun seen from the place at its local date and hour: azimuth from north, clockwise, and height above the
// horizon, in radians. The declination by the day of the year and the hour angle by the mean solar time: close
// enough for shadows, as a design program places the sun.
void PozitiaSoarelui(const Locatie& loc, double& azimut, double& inaltime) {
    static constexpr int kZilePanaLaLuna[12] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
    const double grad = kPiLocului / 180.0;
    const int luna = loc.luna >= 1 && loc.luna <= 12 ? loc.luna : 1;
    const double zi_din_an = kZilePanaLaLuna[luna - 1] + loc.zi;
    const double declinatie = -23.44 * grad * std::cos(2.0 * kPiLocului / 365.0 * (zi_din_an + 10.0));
    const double ora_utc = loc.ora + loc.minut / 60.0 + loc.secunda / 3600.0 -
                           (loc.fus_orar + (loc.ora_de_vara ? 60 : 0)) / 60.0;
    const double unghi_orar = (ora_utc + loc.longitudine / 15.0 - 12.0) * 15.0 * grad;
    const double latitudine = loc.latitudine * grad;
    inaltime = std::asin(std::sin(latitudine) * std::sin(declinatie) +
                         std::cos(latitudine) * std::cos(declinatie) * std::cos(unghi_orar));
    azimut = std::atan2(std::sin(unghi_orar),
                        std::cos(unghi_orar) * std::sin(latitudine) - std::tan(declinatie) * std::cos(latitudine)) +
             kPiLocului;
}

}  // namespace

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

GSErrCode OperatiiGeolocatie::CitesteLoculProiectului(API_Token, API_ProjectPlace* loc) {
    if (loc == nullptr) return api::kParametriGresiti;
    if (!proiect.Deschis()) return api::kRefuzat;
    const Locatie& l = proiect.Modelul().proiect.locatie;
    loc->summerTime = l.ora_de_vara;
    loc->sunYear = l.an, loc->sunMonth = l.luna, loc->sunDay = l.zi;
    loc->sunHour = l.ora, loc->sunMinute = l.minut, loc->sunSecond = l.secunda;
    loc->longitude = l.longitudine, loc->latitude = l.latitudine, loc->altitude = l.altitudine, loc->north = l.nord;
    loc->timeZoneMinutes = l.fus_orar;
    PozitiaSoarelui(l, loc->sunAzimuth, loc->sunHeight);
    return NoError;
}

// The place and the sun's moment, inside an undo step; the sun's position given is the host's to compute, so
// it is not taken. A number that is not finite, a place off the globe or a date the calendar has no such
// month or day, or a time past the day, is refused.
GSErrCode OperatiiGeolocatie::SchimbaLoculProiectului(API_Token, const API_ProjectPlace* loc) {
    if (loc == nullptr) return api::kParametriGresiti;
    if (!proiect.Deschis()) return api::kRefuzat;
    if (const GSErrCode cod = proiect.CerePas(); cod != NoError) return cod;
    for (double x : {loc->longitude, loc->latitude, loc->altitude, loc->north})
        if (!std::isfinite(x)) return api::kParametriGresiti;
    if (std::abs(loc->latitude) > 90.0 || std::abs(loc->longitude) > 180.0) return api::kParametriGresiti;
    if (loc->sunMonth < 1 || loc->sunMonth > 12 || loc->sunDay < 1 || loc->sunDay > 31 || loc->sunHour > 23 ||
        loc->sunMinute > 59 || loc->sunSecond > 59)
        return api::kParametriGresiti;
    return proiect.Schimba(Parti::Proiect, [&](Model& model) {
        Locatie& l = model.proiect.locatie;
        l.ora_de_vara = loc->summerTime;
        l.an = loc->sunYear, l.luna = loc->sunMonth, l.zi = loc->sunDay;
        l.ora = loc->sunHour, l.minut = loc->sunMinute, l.secunda = loc->sunSecond;
        l.longitudine = loc->longitude, l.latitudine = loc->latitude, l.altitudine = loc->altitude, l.nord = loc->north;
        l.fus_orar = loc->timeZoneMinutes;
    });
}

}  // namespace simulata
