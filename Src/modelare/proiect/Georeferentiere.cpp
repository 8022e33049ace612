// "georeferentiere": a model point tied to its Stereo '70 coordinates, and the model's x axis turned there.
#include <cmath>
#include <string>
#include <string_view>

#include "Api/ApelGeolocatie.hpp"
#include "json/CitireOperatie.hpp"
#include "modelare/ajutoare/texte/ExplicaCodulDeEroare.hpp"
#include "modelare/ajutoare/texte/TexteOperatiei.hpp"
#include "modelare/proiect/SchimbariProiect.hpp"

namespace modelare {

namespace {

// What a "georeferentiere" operation says, read whole before the host is asked for the project's location.
struct CerereDeGeoreferentiere {
    // x and y go unchanged into the survey point, and est and nord into the eastings and
    // northings, so no unit conversion takes place.
    double x = 0.0, y = 0.0;       // the model's point, metres
    double est = 0.0, nord = 0.0;  // its Stereo '70 coordinates
    bool are_cota = false;
    double cota = 0.0;
    double rotatie = 0.0;  // of the model's x axis, degrees
};

// The four coordinates are required and read first; the height and the rotation are optional and
// read only once the coordinates have passed.
std::string CitesteCerereaDeGeoreferentiere(const rapidjson::Value& intrare, CerereDeGeoreferentiere& c) {
    constexpr std::string_view kPunctele =
        "la georeferentiere dai x, y (punctul din model, în metri) și est, nord (coordonatele lui Stereo '70)";
    c = CerereDeGeoreferentiere{};
    comenzi::CitireOperatie citire(intrare);
    citire.NumarCerut("x", c.x, kPunctele).NumarCerut("y", c.y, kPunctele);
    citire.NumarCerut("est", c.est, kPunctele).NumarCerut("nord", c.nord, kPunctele);
    // Asked before the range test: a coordinate that was not given is still 0 here and would be
    // refused as out of range, with advice about the order instead of the real reason.
    if (!citire.Refuz().empty()) return citire.Refuz();
    // The limits themselves are allowed. Est 600000 with Nord 150000 is refused, as 150000 is
    // under 200000, while the same two numbers the other way round pass.
    if (c.est < 100000.0 || c.est > 900000.0 || c.nord < 200000.0 || c.nord > 800000.0)
        return "Est/Nord nu cad în România în Stereo '70 (Est 100.000–900.000, Nord 200.000–800.000); verifică ordinea: "
               "în inventarul topografic X e NORDUL, Y e ESTUL";
    // The flag tells a height of 0 from one not given; a rotation not given stays 0, which leaves
    // the x axis pointing along the abscissa.
    citire.NumarOptional("cota", c.cota, &c.are_cota).NumarOptional("rotatie_grade", c.rotatie);
    return {};
}

}  // namespace

// Changes nothing in the project: it packs the request into the operation's general fields (x1, y1
// the model's point, x2, y2 Est and Nord), which ExecutaGeoreferentiere unpacks in the same order.
std::string PregatesteGeoreferentiere(const rapidjson::Value& intrare, Operatie& operatie) {
    CerereDeGeoreferentiere cerere;
    if (std::string eroare = CitesteCerereaDeGeoreferentiere(intrare, cerere); !eroare.empty()) return eroare;
    const double x = cerere.x, y = cerere.y, est = cerere.est, nord = cerere.nord;
    operatie.x1 = x, operatie.y1 = y, operatie.x2 = est, operatie.y2 = nord;
    operatie.are_nivel = cerere.are_cota;
    operatie.nivel = cerere.cota;
    operatie.rotire = cerere.rotatie;

    API_GeoLocation actuala;
    // A failed read does not refuse the operation here, since the present location serves only the
    // description.
    if (api::CitesteGeolocatia(&actuala) != NoError) actuala = API_GeoLocation{};
    std::string descriere = "Georeferențiere: punctul (" + FormateazaCuPunct(x) + "; " + FormateazaCuPunct(y) +
                            ") din model = Est " + FormateazaCuPunct(est) + ", Nord " + FormateazaCuPunct(nord);
    if (operatie.are_nivel) descriere += ", cotă " + FormateazaCuPunct(operatie.nivel);
    descriere += " (Stereo '70, EPSG:3844), axa X rotită " + FormateazaCuPunct(operatie.rotire) + "°";
    const double est_actual = actuala.geoReference.eastings, nord_actual = actuala.geoReference.northings;
    // Eastings and northings both within 1e-6 of zero count as no earlier geo-reference, so no
    // replacement is announced.
    if (std::abs(est_actual) > 1e-6 || std::abs(nord_actual) > 1e-6)
        descriere += "; ÎNLOCUIEȘTE Est " + FormateazaCuPunct(est_actual) + ", Nord " + FormateazaCuPunct(nord_actual);
    operatie.descriere = std::move(descriere);
    return {};
}

// The location is read, altered and written back whole, so the fields not set here keep the
// project's values. A failed read must stop it, or blanks would be written over them.
std::string ExecutaGeoreferentiere(Operatie& operatie) {
    API_GeoLocation geo;
    if (const GSErrCode cod = api::CitesteGeolocatia(&geo); cod != NoError) return ExplicaCodulDeEroare(cod);
    geo.surveyPointPosition.x = operatie.x1;
    geo.surveyPointPosition.y = operatie.y1;
    geo.geoReference.eastings = operatie.x2;
    geo.geoReference.northings = operatie.y2;
    if (operatie.are_nivel) geo.geoReference.orthogonalHeight = operatie.nivel;
    // The axis is stored as a direction, not an angle: 0° gives (1, 0) and 90° gives (0, 1).
    const double a = operatie.rotire * 3.141592653589793 / 180.0;
    geo.geoReference.xAxisAbscissa = std::cos(a);
    geo.geoReference.xAxisOrdinate = std::sin(a);
    // A positive scale of the project is kept; zero or a negative one becomes 1.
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
