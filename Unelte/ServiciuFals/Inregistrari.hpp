#pragma once
// What the fake service received, as tests read it: every request as it came, and the protocol's
// bodies taken apart member by member (a member that is absent or not a text reads as "").
#include <string>
#include <utility>
#include <vector>

namespace serviciu_fals {

// One request, whatever its path, its key or its fate.
struct Cerere {
    std::string metoda;                                     // "GET", "POST"
    std::string tinta;                                      // path and query exactly as sent
    std::string cale;                                       // the path alone, decoded
    std::vector<std::pair<std::string, std::string>> antete;
    std::string corp;
    int status = 0;                                         // the answer's status; 0 while none was sent

    // The first header of that name (case-insensitive), "" when absent.
    std::string Antet(const std::string& nume) const;
};

struct Salut {
    std::string corp;
    std::string instanta, proiect, amprenta, dosar_proiect, calculator, versiune_archicad, versiune_addon,
        platforma;
    std::string sesiune;  // the session handed out, "" when the greeting was refused
};

struct Actualizare {
    std::string corp;
    std::string sesiune, proiect, amprenta, dosar_proiect;
    bool alegere = false;     // a folder choice ({"sesiune","dosar_ales"}) rather than a project update
    std::string dosar_ales;
};

struct RaspunsPrimit {
    std::string corp;
    std::string sesiune, comanda;
    bool are_rezultat = false;  // `rezultat` was present
    std::string rezultat;       // `rezultat` written back as compact JSON text
    std::string eroare;
};

struct RaportPrimit {
    std::string corp;
    std::string program, tip, mesaj, detalii, loc, versiune, versiune_program;
};

struct Plecare {
    std::string corp;
    std::string sesiune, motiv;
};

// An upload to "/archicad/plansa" or "/archicad/sablon-tpl".
struct Incarcare {
    std::string cale;
    std::string sesiune, comanda, nume;  // from the query, decoded
    std::string continut;
};

}  // namespace serviciu_fals
