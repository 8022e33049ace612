#pragma once
// An element's classifications and properties: the pairs (system, item), an item and a system by GUID; the
// property definitions, their values' states and a value as text; the classification systems and their trees
// (a system's top items, an item's children); and the two changes, both inside an undo step: an element's item of
// one system (the item's system loses any other item the element had in it), and one property value of an
// element (the definition must be one the element has and the user may edit, the value of its kind). The
// project's property groups with their definitions, and, inside an undo step, a group or a definition made or
// deleted in a group of the user's own; a classification item made (under a parent item, or at the top of its
// system when the parent's GUID is nil), its name and description changed, or deleted with the items below it.
// Part of the one list (Operatii.hpp), with no include: the records its signatures name (Clasificari.hpp) are
// included only where they are read, by the domain's wrappers (ApelClasificari.hpp) and the stand-in host.
#define KERVO_OPERATII_CLASIFICARI(X)                                                                           \
    X(ClasificarileElementului, "", FirPrincipal, GSErrCode(const API_Guid* guid, GSHandle* perechi,            \
      std::int32_t* numar))                                                                                     \
    X(ElementulClasificarii, "", FirPrincipal, GSErrCode(API_ClassificationItem* element))                      \
    X(SistemulClasificarii, "", FirPrincipal, GSErrCode(API_ClassificationSystem* sistem))                      \
    X(DefinitiileProprietatilor, "", FirPrincipal, GSErrCode(const API_Guid* guid, std::int32_t filtru,         \
      GSHandle* definitii, std::int32_t* numar))                                                                \
    X(ValorileProprietatilor, "", FirPrincipal, GSErrCode(const API_Guid* guid, const API_Guid* definitii,      \
      std::int32_t numar, API_ListaProprietati* valori))                                                        \
    X(ValoareaCaText, "", FirPrincipal, GSErrCode(const API_Guid* guid, const API_Guid* definitie,              \
      GS::UniString* text))                                                                                     \
    X(SistemeleClasificarii, "", FirPrincipal, GSErrCode(API_ListaSistemeClasificare* sisteme))                 \
    X(ElementeleSistemului, "", FirPrincipal, GSErrCode(const API_Guid* sistem,                                 \
      API_ListaElementeClasificare* elemente))                                                                  \
    X(CopiiiElementului, "", FirPrincipal, GSErrCode(const API_Guid* element,                                   \
      API_ListaElementeClasificare* copii))                                                                     \
    X(ClasificaElementul, "", FirPrincipal, GSErrCode(const API_Guid* guid, const API_Guid* clasa))             \
    X(ScrieProprietatea, "", FirPrincipal, GSErrCode(const API_Guid* guid, const API_Property* proprietate))    \
    X(GrupurileProprietatilor, "", FirPrincipal, GSErrCode(API_ListaGrupuriProprietati* grupuri))               \
    X(DefinitiileGrupului, "", FirPrincipal, GSErrCode(const API_Guid* grup,                                    \
      API_ListaDefinitiiProprietati* definitii))                                                                \
    X(CreeazaGrupulProprietatilor, "", FirPrincipal, GSErrCode(API_PropertyGroup* grup))                        \
    X(StergeGrupulProprietatilor, "", FirPrincipal, GSErrCode(const API_Guid* grup))                            \
    X(CreeazaDefinitiaProprietatii, "", FirPrincipal, GSErrCode(API_DefinitieProprietate* definitie))           \
    X(StergeDefinitiaProprietatii, "", FirPrincipal, GSErrCode(const API_Guid* definitie))                      \
    X(CreeazaClasa, "", FirPrincipal, GSErrCode(API_ClassificationItem* clasa, const API_Guid* sistem,          \
      const API_Guid* parinte))                                                                                 \
    X(ModificaClasa, "", FirPrincipal, GSErrCode(const API_ClassificationItem* clasa))                          \
    X(StergeClasa, "", FirPrincipal, GSErrCode(const API_Guid* clasa))
