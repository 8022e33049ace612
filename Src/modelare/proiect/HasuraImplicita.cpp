// "hasura_implicita": the Fill tool's default fill, and the tool made active.
#include <string>

#include "Api/ApelModificari.hpp"
#include "Api/ApelUnelte.hpp"
#include "json/CitireOperatie.hpp"
#include "json/Utf8DinUniString.hpp"
#include "modelare/ajutoare/texte/ExplicaCodulDeEroare.hpp"
#include "modelare/ajutoare/gazda/GasesteAtributulDupaNume.hpp"
#include "modelare/proiect/SchimbariProiect.hpp"

namespace modelare {

// The look-up is handed the operation itself; the description then takes the name from there, and
// ExecutaHasuraImplicita the index.
std::string PregatesteHasuraImplicita(const rapidjson::Value& intrare, Operatie& operatie) {
    std::string nume;
    comenzi::CitireOperatie citire(intrare);
    if (!citire.NumeDeCautat("hasura", nume).Refuz().empty()) return citire.Refuz();
    std::string eroare = GasesteAtributulDupaNume(nume, operatie, API_FilltypeID, "hasura", "hașura", "hasuri");
    if (!eroare.empty()) return eroare;
    operatie.descriere = "Unealta Fill: hașura implicită → „" + comenzi::Utf8DinUniString(operatie.nume_atribut) +
                         "” (unealta devine activă)";
    return {};
}

// The tool made active is a convenience: the operation is done once the default changed, whatever that call says.
std::string ExecutaHasuraImplicita(Operatie& operatie) {
    API_Element implicit;
    // The type is set before the call, as it tells the host which tool's defaults to give.
    implicit.header.typeID = API_HatchID;
    if (const GSErrCode cod = api::ElementImplicit(&implicit, nullptr); cod != NoError) return ExplicaCodulDeEroare(cod);
    // Changed on the defaults just read, so the element passed on is a complete one with a single
    // field altered.
    implicit.hatch.fillInd = static_cast<std::int32_t>(operatie.index_atribut);
    API_Element masca;
    // Only the fill index is marked in the mask, so the tool's other defaults stay as they are; a
    // field altered above but not marked here would not be taken over.
    api::MarcheazaInMasca(masca.hatch.fillInd);
    if (const GSErrCode cod = api::SchimbaImplicitulUneltei(&implicit, nullptr, &masca); cod != NoError)
        return ExplicaCodulDeEroare(cod);
    API_ToolBoxItem unealta;
    unealta.type = API_HatchID;
    static_cast<void>(api::ActiveazaUnealta(&unealta));
    return {};
}

}  // namespace modelare
