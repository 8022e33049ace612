// "unitati": the working length unit and the decimals of lengths.
#include <cstdint>
#include <string>

#include "Api/ApelPreferinte.hpp"
#include "json/CitireOperatie.hpp"
#include "citire/UnitatiLungime.hpp"
#include "modelare/ajutoare/texte/ExplicaCodulDeEroare.hpp"
#include "modelare/proiect/SchimbariProiect.hpp"

namespace modelare {

namespace {

// What an "unitati" operation says, read whole before the host is asked for its units.
struct CerereDeUnitati {
    std::string lungime;     // "" when not given
    std::int64_t zecimale = -1;  // any negative number counts as not given
};

// Only the shape of the input is read here; which units exist and how many decimals are allowed is
// judged by PregatesteUnitati.
std::string CitesteCerereaDeUnitati(const rapidjson::Value& intrare, CerereDeUnitati& cerere) {
    cerere = CerereDeUnitati{};
    comenzi::CitireOperatie citire(intrare);
    citire.NumeOptional("lungime", cerere.lungime);
    // Read at its full width before it becomes a 16-bit count: 65536 is not 0.
    comenzi::CitireOperatie(intrare).IntregOptional("zecimale", cerere.zecimale);
    return citire.Refuz();
}

}  // namespace

std::string PregatesteUnitati(const rapidjson::Value& intrare, Operatie& operatie) {
    CerereDeUnitati cerere;
    if (std::string eroare = CitesteCerereaDeUnitati(intrare, cerere); !eroare.empty()) return eroare;
    API_WorkingUnitPrefs unitati;
    // The present units are needed for the left side of each arrow in the description; nothing is
    // written until ExecutaUnitati.
    if (api::CitestePreferintele(APIPrefs_WorkingUnitsID, &unitati) != NoError) return "Archicad n-a dat unitățile de lucru";
    const std::string& lungime = cerere.lungime;
    operatie.are_lungime = !lungime.empty();
    // The recognised unit is written straight into the operation, where ExecutaUnitati finds it.
    if (operatie.are_lungime && !citire::RecunoasteUnitatea(lungime, operatie.unitate_lungime))
        return "la unitati, `lungime` e m, dm, cm sau mm";
    const std::int64_t z = cerere.zecimale;
    // Squeezed into -1 to 5 before the cast, so that no large number can wrap into a valid one: -7
    // becomes -1 (not given), 3 stays 3, and 65536 becomes 5, which is refused below.
    operatie.zecimale = z < 0 ? short{-1} : z > 5 ? short{5} : static_cast<short>(z);
    if (!operatie.are_lungime && operatie.zecimale < 0) return "la unitati dai `lungime` și/sau `zecimale`";
    // 5 stands here for every count above 4.
    if (operatie.zecimale >= 5) return "zecimalele merg de la 0 la 4";

    std::string descriere = "Unitățile de lucru:";
    if (operatie.are_lungime) descriere += " lungime " + citire::NumesteUnitatea(unitati.lengthUnit) + " → " + lungime;
    if (operatie.zecimale >= 0)
        descriere += std::string(operatie.are_lungime ? "," : "") + " zecimale " + std::to_string(unitati.lenDecimals) +
                     " → " + std::to_string(operatie.zecimale);
    operatie.descriere = std::move(descriere);
    return {};
}

// Reads the preferences again rather than relying on those seen during preparation, then changes
// only what was asked for. The rest of the structure goes back as read.
std::string ExecutaUnitati(Operatie& operatie) {
    API_WorkingUnitPrefs unitati;
    GSErrCode cod = api::CitestePreferintele(APIPrefs_WorkingUnitsID, &unitati);
    if (cod == NoError) {
        if (operatie.are_lungime) unitati.lengthUnit = operatie.unitate_lungime;
        if (operatie.zecimale >= 0) unitati.lenDecimals = operatie.zecimale;
        cod = api::ScriePreferintele(APIPrefs_WorkingUnitsID, &unitati);
    }
    return cod == NoError ? std::string() : ExplicaCodulDeEroare(cod);
}

}  // namespace modelare
