#pragma once
// The project's geolocation, read and set (inside an undo step), and the survey point's transformation; the
// project's place on Earth with its sun, read and changed (inside an undo step).
// Part of the one list (Operatii.hpp), with no include: the records its signatures name (Geolocatie.hpp) are
// included only where they are read, by the domain's wrappers (ApelGeolocatie.hpp) and the stand-in host.
#define KERVO_OPERATII_GEOLOCATIE(X)                                                                            \
    X(CitesteGeolocatia, "GGEO", FirPrincipal, GSErrCode(API_GeoLocation* geolocatie))                          \
    X(TransformareaPunctuluiTopo, "SPTR", FirPrincipal, GSErrCode(API_SurveyPointTransformation* transformare)) \
    X(SeteazaGeolocatia, "", FirPrincipal, GSErrCode(const API_GeoLocation* geolocatie))                       \
    X(CitesteLoculProiectului, "GPLA", FirPrincipal, GSErrCode(API_ProjectPlace* loc))                          \
    X(SchimbaLoculProiectului, "CPLA", FirPrincipal, GSErrCode(const API_ProjectPlace* loc))
