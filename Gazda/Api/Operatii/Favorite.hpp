#pragma once
// The favourites: the names of one tool's, one read whole (its element, and its memo when asked), one made
// from a record (with a memo or without), one renamed and one deleted. Names are found ignoring case.
// Part of the one list (Operatii.hpp), with no include: the records its signatures name (Favorite.hpp) are
// included only where they are read, by the domain's wrappers (ApelFavorite.hpp) and the stand-in host.
#define KERVO_OPERATII_FAVORITE(X)                                                                              \
    X(NumeleFavoritelor, "", FirPrincipal, GSErrCode(API_ElemTypeID tip, std::vector<GS::UniString>* nume))     \
    X(CitesteFavorita, "", FirPrincipal, GSErrCode(API_Favorite* favorita))                                     \
    X(CreeazaFavorita, "", FirPrincipal, GSErrCode(const API_Favorite* favorita))                               \
    X(RedenumesteFavorita, "", FirPrincipal, GSErrCode(const GS::UniString* nume, const GS::UniString* nou))    \
    X(StergeFavorita, "", FirPrincipal, GSErrCode(const GS::UniString* nume))
