#pragma once
// The navigator: a map's root, an item's children (a host block of API_NavigatorItem records), an item by
// GUID, the settings of a saved view; the View Map's changes (a new folder, a move after a sibling, a clone of a
// Project Map view, an item's name and settings); the renovation filters; the model view options and their
// combinations; the dimension styles a saved view names (its graphic override combination: Suprascrieri.hpp).
// Part of the one list (Operatii.hpp), with no include: the records its signatures name (Navigator.hpp) are
// included only where they are read, by the domain's wrappers (ApelNavigator.hpp) and the stand-in host.
#define KERVO_OPERATII_NAVIGATOR(X)                                                                             \
    X(SetulNavigatorului, "GNSE", FirPrincipal, GSErrCode(API_NavigatorSet* set, std::int32_t index))           \
    X(CopiiiItemului, "GNCI", FirPrincipal,                                                                     \
      GSErrCode(const API_NavigatorItem* item, GSHandle* copii, std::int32_t* numar))                           \
    X(ItemulNavigatorului, "GNIT", FirPrincipal, GSErrCode(const API_Guid* guid, API_NavigatorItem* item))      \
    X(SetarileVederii, "GNVI", FirPrincipal, GSErrCode(const API_NavigatorItem* item, API_NavigatorView* vedere)) \
    X(NumeleFiltruluiDeRenovare, "GRFN", FirPrincipal, GSErrCode(const API_Guid* filtru, GS::UniString* nume)) \
    X(ItemNouInNavigator, "NHNV", FirPrincipal,                                                                 \
      GSErrCode(API_NavigatorItem* item, API_NavigatorView* vedere, const API_Guid* parinte, const API_Guid* frate)) \
    X(MutaItemulNavigatorului, "SNIP", FirPrincipal,                                                            \
      GSErrCode(const API_Guid* item, const API_Guid* parinte, const API_Guid* frate))                          \
    X(CloneazaInViewMap, "CPMI", FirPrincipal, GSErrCode(const API_Guid* sursa, const API_Guid* parinte, API_Guid* nou)) \
    X(SchimbaItemulNavigatorului, "CHNV", FirPrincipal, GSErrCode(API_NavigatorItem* item, API_NavigatorView* vedere)) \
    X(FiltrulDeRenovareActiv, "GARF", FirPrincipal, GSErrCode(API_Guid* filtru))                                 \
    X(FiltreleDeRenovare, "GRFL", FirPrincipal, GSErrCode(GSHandle* filtre, std::int32_t* numar))               \
    X(ActiveazaFiltrulDeRenovare, "SARF", FirPrincipal, GSErrCode(const API_Guid* filtru))                      \
    X(OptiunileDeVedere, "GDOP", FirPrincipal, GSErrCode(API_ModelViewOptions* optiuni, short* index))           \
    X(SchimbaOptiunileDeVedere, "CDOP", FirPrincipal,                                                           \
      GSErrCode(const API_ModelViewOptions* optiuni, const short* index))                                       \
    X(NumarulCombinatiilorDeVedere, "", FirPrincipal, GSErrCode(std::int32_t* numar))                           \
    X(CombinatiaDeVedere, "", FirPrincipal, GSErrCode(API_ModelViewCombination* combinatie))                    \
    X(NumarulStilurilorDeCote, "", FirPrincipal, GSErrCode(std::int32_t* numar))                                \
    X(StilulDeCote, "", FirPrincipal, GSErrCode(API_DimensionStyle* stil))
