#pragma once
// Checks on the service's base address before the access key goes to it.
#include <string>
#include <string_view>

#include "text/Text.hpp"

namespace legatura {

// The key may go over HTTPS anywhere, and over plain HTTP only to this computer (loopback). An address with
// a control character in it is refused.
bool AdresaEPermisa(std::u16string_view adresa);

// The address with any "user:password@" removed, fit to be logged or shown. Any shape is taken (no scheme,
// one slash, backslashes, several "@"); in doubt everything up to the last "@" goes.
std::string AdresaFaraCredentiale(std::string_view adresa);

// The service's base address: KERVO_SERVER when it is 1 to 510 characters, else the built-in one.
platforma::TextLat CitesteAdresaServerului();
platforma::TextLat AflaAdresaServerului();

}  // namespace legatura
