#pragma once
// File transfers around a relayed command: the upload of what an export produced, the template upload,
// and the template download that opens it. Connection thread.
#include <chrono>
#include <functional>
#include <string>

#include "legatura/Rezultat.hpp"
#include "legatura/Dirijare.hpp"
#include "platforma/ClientHttp.hpp"
#include "text/Text.hpp"

namespace legatura {

// A transfer's rules of time: `liniste` of silence, the floor of pace in use, and at most `ramas` for the
// whole (no bound when 0).
platforma::TimpiiTransferului RegulileTransferului(std::chrono::milliseconds liniste,
                                                   std::chrono::milliseconds ramas = {});

// Uploads the files an export listed in its reply, one by one, deleting each; the reply becomes
// {"trimise":[...],"erori":[...]}, or the command fails when no file reached the service. Only files inside the
// add-on's own export folders are read and deleted. The uploads together take no longer than the command's
// transfers may: those left when that time is out are not sent, and their files are deleted all the same.
legatura::Rezultat TrimitePlansele(const legatura::ContextComanda& context, legatura::Rezultat releu);

// Uploads the template the user allowed to send, and checks the digest the service answers.
legatura::Rezultat UrcaSablonul(const legatura::ContextComanda& context, legatura::Rezultat releu);

// Downloads, verifies and opens a template ("sablon_deschide"): the file goes to the main thread's
// "_sablon_deschide" and is deleted afterwards.
legatura::Rezultat DescarcaSablonul(const legatura::ContextComanda& context, const std::string& parametri);

// The same, with the relay to the main thread given (tests give a double of the handler).
using ReleuSablon = std::function<legatura::Rezultat(const std::string& comanda, const std::string& parametri,
                                                     int limita_secunde)>;
legatura::Rezultat DescarcaSablonul(const legatura::ContextComanda& context, const std::string& parametri,
                                    const ReleuSablon& releu);

// The folders whose files an upload may read and delete: the sheets' and the IFC's export folders.
std::vector<platforma::TextLat> DosareleDeExport();
// True for a path inside one of them, with no "." or ".." step.
bool EsteInDosareleDeExport(const platforma::TextLat& cale);

}  // namespace legatura
