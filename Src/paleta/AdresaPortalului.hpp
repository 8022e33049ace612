#pragma once
// The account portal whose assistant page the palette shows.
#include <string_view>

#include "text/Text.hpp"

namespace paleta {

// KERVO_PORTAL when it holds 1 to 510 bytes and is an address the access key may go to (AdresaEPermisa:
// HTTPS, or HTTP to this computer only), else the portal's built-in secure address (no path). A refused
// value is logged without its credentials.
platforma::TextLat AdresaPortalului();
// The assistant's page in its palette mode.
platforma::TextLat AdresaPaginii();
// `adresa` is `baza` itself, or `baza` followed by a path ("/") or a query ("?"); compared exactly.
bool EsteSubAdresa(std::u16string_view adresa, std::u16string_view baza);

}  // namespace paleta
