// "unitati": the working length unit and the decimals of lengths.
#include <string>

#include "Api/ApelPreferinte.hpp"
#include "json/MembriJson.hpp"
#include "citire/UnitatiLungime.hpp"
#include "modelare/ajutoare/texte/ExplicaCodulDeEroare.hpp"
#include "modelare/proiect/SchimbariProiect.hpp"

namespace modelare {

std::string PregatesteUnitati(const rapidjson::Value& intrare, Operatie& operatie) {
    API_WorkingUnitPrefs unitati;
    if (api::CitestePreferintele(APIPrefs_WorkingUnitsID, &unitati) != NoError) return "Archicad n-a dat unitățile de lucru";
    const std::string lungime = comenzi::CitesteTextOptional(intrare, "lungime");
    operatie.are_lungime = !lungime.empty();
    if (operatie.are_lungime && !citire::RecunoasteUnitatea(lungime, operatie.unitate_lungime))
        return "la unitati, `lungime` e m, dm, cm sau mm";
    // Checked at its full width before it becomes a 16-bit count: 65536 is not 0, and any negative number counts
    // as not given.
    std::int64_t z = -1;
    comenzi::IaIntreg64(intrare, "zecimale", z);
    operatie.zecimale = z < 0 ? short{-1} : z > 5 ? short{5} : static_cast<short>(z);
    if (!operatie.are_lungime && operatie.zecimale < 0) return "la unitati dai `lungime` și/sau `zecimale`";
    if (operatie.zecimale >= 5) return "zecimalele merg de la 0 la 4";

    std::string descriere = "Unitățile de lucru:";
    if (operatie.are_lungime) descriere += " lungime " + citire::NumesteUnitatea(unitati.lengthUnit) + " → " + lungime;
    if (operatie.zecimale >= 0)
        descriere += std::string(operatie.are_lungime ? "," : "") + " zecimale " + std::to_string(unitati.lenDecimals) +
                     " → " + std::to_string(operatie.zecimale);
    operatie.descriere = std::move(descriere);
    return {};
}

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
