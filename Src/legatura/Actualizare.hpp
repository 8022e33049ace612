#pragma once
// The self-update: an offer in the greeting's answer, checked, consented to, downloaded and installed.
#include <functional>
#include <string>

#include "legatura/Folosire.hpp"
#include "platforma/ClientHttp.hpp"

namespace legatura {

// Connection thread, after every greeting the service accepted, before the first poll. `saluta_din_nou`
// greets the service again and gives the new session ("" when it was not given); a download answered 404
// takes it and is tried once more on it, which then replaces `sesiune`.
void TrateazaOfertaDeActualizare(platforma::ClientHttp& client, const std::string& cheie, std::string& sesiune,
                                 const std::string& corp_salut, const std::function<std::string()>& saluta_din_nou);

// The new add-on file: GET /archicad/actualizare for this session and host major version.
platforma::RaspunsHttp DescarcaActualizarea(platforma::ClientHttp& client, const std::string& sesiune,
                                            int versiune_archicad, const std::string& cheie);

// Tests: forgets the versions handled and the failed downloads, as a new load of the add-on does.
void UitaOfertele();

}  // namespace legatura
