#pragma once
// The project's geolocation as the add-on sees it: the projected coordinate system, the survey point, the
// geo-reference and the place on Earth; and the survey point's transformation.
#include <cstdint>

#include "Api/GS/UniString.hpp"
#include "Api/Tipuri.hpp"

struct API_GeoLocation {
    // The projected coordinate system.
    struct {
        GS::UniString name, description, datumName, verticalDatumName, mapProjection, mapZone;
    } projectedCrs;
    // The survey point in the model, metres.
    struct {
        double x = 0.0, y = 0.0, z = 0.0;
    } surveyPointPosition;
    // The survey point in the coordinate system, the model's x axis there, and the scale.
    struct {
        double eastings = 0.0, northings = 0.0, orthogonalHeight = 0.0;
        double xAxisAbscissa = 0.0, xAxisOrdinate = 0.0, scale = 0.0;
    } geoReference;
    // Latitude and longitude in degrees, altitude in metres, the direction of north in radians.
    struct {
        double latitude = 0.0, longitude = 0.0, altitude = 0.0, north = 0.0;
    } place;
};

// The survey point's transformation: a 3 by 4 matrix, row by row, from the model to the coordinate system.
struct API_SurveyPointTransformation {
    double tmx[12] = {};
};

// The project's place on Earth and the moment of its sun: degrees, metres and radians as the members say, the
// time zone in minutes from Greenwich, the date and hour local. The sun's azimuth and height, in radians, are
// the host's, computed from the rest.
struct API_ProjectPlace {
    bool summerTime = false;
    std::uint16_t sunYear = 0, sunMonth = 0, sunDay = 0, sunHour = 0, sunMinute = 0, sunSecond = 0;
    double longitude = 0.0;
    double latitude = 0.0;
    double altitude = 0.0;
    double north = 0.0;
    double sunAzimuth = 0.0;
    double sunHeight = 0.0;
    std::int16_t timeZoneMinutes = 0;
};
