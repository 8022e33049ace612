#pragma once
// The open project's identity as the service knows it: what the greeting and the updates carry, the folder
// the service bound it to, and the host's version. Kept under MutexulLegaturii; the main thread writes what
// it read from the host, the connection thread takes it for the next greeting or update. No host call here.
#include <string>
#include <string_view>

namespace legatura {

struct Identitate {
    std::string proiect;
    std::string amprenta;
    std::string cale_proiect;
    std::string dosar_proiect;
    std::string dosar_server;
    std::string versiune_archicad;
};

// Main thread: the project's name, path and bound folder as the host gave them; a project with another
// path loses the service's folder, which belonged to the one before.
void SeteazaProiectul(const std::string& nume, const std::string& cale, const std::string& dosar);

// Main thread: the next poll turn tells the service; gives the project's name.
std::string MarcheazaProiectulSchimbat();

// Connection thread: the identity for a greeting, which also carries any pending change.
Identitate IaIdentitateaPentruSalut();

// Connection thread: the identity when the project changed since the last greeting or update; false otherwise.
bool IaSchimbareaProiectului(Identitate& identitate);

// Main thread: the folder the user chose, once the service confirmed it; "" or the Romanian refusal.
std::string AlegeDosarulProiectului(const std::string& cod);

void SeteazaVersiuneaArchicad(const std::string& versiune);
std::string CitesteVersiuneaArchicad();

// Fingerprint of a project path, the same for both separators and any ASCII letter case; "" for no path.
std::string CalculeazaAmprentaProiectului(const std::string& cale);

// Takes the folder code the service named in an answer (`dosar`, "" when absent).
void PreiaDosarulDinRaspuns(std::string_view corp);
std::string IaDosarulServerului();

// The project file's path as the host gave it at the last refresh (read by the project-file search).
std::string IaCaleaProiectului();

// The host's major version as the `_info` reply gave it (28), 0 when it cannot tell.
int AflaVersiuneaArchicad();

}  // namespace legatura
