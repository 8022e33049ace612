#pragma once
// The form of an access key as the connection dialog accepts it.
#include <string_view>

// At least 20 characters, beginning with the service's key prefix, "." or "_" as the twelfth character,
// and only ASCII letters, digits and "+", "-", ".", "_", "~".
bool VerificaFormaCheii(std::string_view cheie);
