#pragma once
// The service protocol's texts: the bodies the add-on sends and the members it reads from the answers.
// Pure: no state, no I/O; every body is written by one JSON writer, members in the order the service reads.
#include <string>
#include <string_view>

#include "serviciu/IdentitateaProiectului.hpp"
#include "jurnal/Rapoarte.hpp"
#include "platforma/ClientHttp.hpp"
#include "text/Text.hpp"

namespace legatura {

// What the greeting says of this add-on and the computer it runs on.
struct DateSalut {
    std::string instanta;
    std::string calculator;
    std::string versiune_addon;
};

std::string CorpSalut(const legatura::Identitate& identitate, const DateSalut& date);
std::string CorpActualizare(const std::string& sesiune, const legatura::Identitate& identitate);
std::string CorpDosarAles(const std::string& sesiune, const std::string& cod);
std::string CorpLaRevedere(const std::string& sesiune, const std::string& motiv);  // no `motiv` when ""
std::string CorpRaport(const legatura::RaportEroare& raport, const std::string& versiune_addon,
                       const std::string& versiune_program);

// A command's reply: its JSON reply as it is (null when the handler gave nothing), or its error text.
std::string CorpRaspuns(const std::string& sesiune, const std::string& id, bool reusit, const std::string& rezultat,
                        const std::string& eroare);

// The text member `nume` of a JSON object body, "" otherwise.
std::string CitesteTextDinRaspuns(std::string_view corp, const char* nume);

// A command as a long-poll answer carries it: {"comanda":{"id":..,"fel":..,"parametri":{..}}}.
struct ComandaPrimita {
    std::string id;         // "" when absent or not a text
    std::string fel;        // "" when absent or not a text
    std::string parametri;  // compact JSON; "{}" unless the service sent an object
    std::string eroare{};   // not "": the command is not run, and the service hears this error
};

// What the service hears for a command whose texts are not all valid UTF-8.
inline constexpr char kComandaNuEUtf8[] = "comanda nu e text UTF-8 valid";

// Reads the command of a long-poll answer; false when there is none to answer: the body is no object with an
// object `comanda`, its `fel` is empty or one of the add-on's own (beginning with "_"), or its texts are not
// all valid UTF-8 and its `id` is not either (a reply could name no command the service knows). Every text
// read is valid UTF-8: a faulty body gives the error kComandaNuEUtf8, its `fel` with U+FFFD where it is
// faulty (for the log); parameters with a number beyond the range of a double give "parametri invalizi".
bool CitesteComanda(std::string_view corp, ComandaPrimita& comanda);

// A refusal's `mesaj`, or "HTTP " + status.
std::string AflaMesajulRaspunsului(const platforma::RaspunsHttp& raspuns);

// The text as one JSON string literal, quotes included.
std::string PuneInGhilimele(std::string_view text);

// Percent-encoding for a query: A-Z, a-z, 0-9, '-', '.', '_' stay; every other byte becomes %XX.
platforma::TextLat CodificaProcent(std::string_view text);

}  // namespace legatura
