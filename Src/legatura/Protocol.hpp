#pragma once
// The service protocol: the frame of every request, the bodies the connection thread sends, the members
// it reads from the answers, and the open project's identity that the greeting and the updates carry.
#include <string>
#include <string_view>

#include "platforma/ClientHttp.hpp"
#include "text/Text.hpp"

// The service's base address: KERVO_SERVER when it is 1 to 510 characters, else the built-in one.
platforma::TextLat CitesteAdresaServerului();
platforma::TextLat AflaAdresaServerului();

// Connection thread: the greeting body; `cheie_trimisa` becomes the project key it carries.
std::string CompuneSalutul(std::string& cheie_trimisa);

// Connection thread: the update body when the project changed since the last greeting or update.
bool CompuneActualizarea(const std::string& sesiune, std::string& cheie, std::string& corp);

// Main thread: reads the open project's name, path and bound folder from the host.
void ReimprospateazaProiectul();

// Main thread: the open project changed; the next poll turn tells the service.
void AnuntaProiectulSchimbat();

// Fingerprint of a project path, the same for both separators and any ASCII letter case; "" for no path.
std::string CalculeazaAmprentaProiectului(const std::string& cale);

// Takes the folder code the service named in an answer (`dosar`, "" when absent).
void PreiaDosarulDinRaspuns(std::string_view corp);
std::string IaDosarulServerului();

// The project file's path as the host gave it at the last refresh (read by the project-file search).
std::string IaCaleaProiectului();

// Main thread: tells the service the folder the user chose in the palette; "" or a Romanian error text.
std::string TrimiteDosarulAles(const std::string& cod);

// The text member `nume` of a JSON object body, "" otherwise.
std::string CitesteTextDinRaspuns(std::string_view corp, const char* nume);

// A command as a long-poll answer carries it: {"comanda":{"id":..,"fel":..,"parametri":{..}}}.
struct ComandaPrimita {
    std::string id;         // "" when absent or not a text
    std::string fel;        // "" when absent or not a text
    std::string parametri;  // compact JSON; "{}" unless the service sent an object
};

// Reads the command of a long-poll answer; false when there is none to run: the body is no object with an
// object `comanda`, or its `fel` is empty or one of the add-on's own (beginning with "_").
bool CitesteComanda(std::string_view corp, ComandaPrimita& comanda);

// A refusal's `mesaj`, or "HTTP " + status.
std::string AflaMesajulRaspunsului(const platforma::RaspunsHttp& raspuns);

// The text as one JSON string literal, quotes included.
std::string PuneInGhilimele(std::string_view text);

// Percent-encoding for a query: A-Z, a-z, 0-9, '-', '.', '_' stay; every other byte becomes %XX.
platforma::TextLat CodificaProcent(std::string_view text);

// The host's major version as the `_info` reply gave it (28), 0 when it cannot tell.
int AflaVersiuneaArchicad();

namespace legatura {

// The host's version text from the `_info` reply when the connection started.
void SeteazaVersiuneaArchicad(const std::string& versiune);
std::string CitesteVersiuneaArchicad();

}  // namespace legatura
