/*
 * Both saves go through one helper that fills the host's parameters; only the IFC one adds
 * options.
 */
#include "fisiere/SalveazaProiectul.hpp"

#include "Api/ApelExport.hpp"

namespace fisiere {

namespace {

GSErrCode Salveaza(const platforma::TextLat& cale, std::int32_t tip, const API_SavePars_Ifc* ifc) {
    // The parameters hold just a pointer to this location, so it must live until the host's call
    // returns.
    IO::Location locatie{GS::UniString(cale)};
    API_FileSavePars fisier;
    fisier.fileTypeID = tip;
    fisier.file = &locatie;
    return api::Salveaza(&fisier, nullptr, nullptr, ifc);
}

}  // namespace

GSErrCode SalveazaProiectulCa(const platforma::TextLat& cale, std::int32_t tip) { return Salveaza(cale, tip, nullptr); }

GSErrCode SalveazaCaIfc(const platforma::TextLat& cale, const API_IFCTranslatorIdentifier& traducator, bool comprimat) {
    API_SavePars_Ifc optiuni;
    optiuni.compressed = comprimat;
    optiuni.translatorIdentifier = traducator;
    optiuni.subSet = API_IFCEntireModel;
    return Salveaza(cale, APIFType_IfcFile, &optiuni);
}

}  // namespace fisiere
