#pragma once
// The navigator: a map's root, an item's children (a host block of API_NavigatorItem records), an item by
// GUID, the settings of a saved view, and the name of a renovation filter.
// Part of the one list (Operatii.hpp), with no include: the records its signatures name (Navigator.hpp) are
// included only where they are read, by the domain's wrappers (ApelNavigator.hpp) and the stand-in host.
#define KERVO_OPERATII_NAVIGATOR(X)                                                                             \
    X(SetulNavigatorului, "GNSE", FirPrincipal, GSErrCode(API_NavigatorSet* set, std::int32_t index))           \
    X(CopiiiItemului, "GNCI", FirPrincipal,                                                                     \
      GSErrCode(const API_NavigatorItem* item, GSHandle* copii, std::int32_t* numar))                           \
    X(ItemulNavigatorului, "GNIT", FirPrincipal, GSErrCode(const API_Guid* guid, API_NavigatorItem* item))      \
    X(SetarileVederii, "GNVI", FirPrincipal, GSErrCode(const API_NavigatorItem* item, API_NavigatorView* vedere)) \
    X(NumeleFiltruluiDeRenovare, "GRFN", FirPrincipal, GSErrCode(const API_Guid* filtru, GS::UniString* nume))
