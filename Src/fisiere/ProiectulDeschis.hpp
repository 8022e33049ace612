#pragma once
// The open project's file as the host gives it, and the identity the service is told of it. Main thread.
#include <string>

namespace fisiere {

// The project's name; "(proiect nesalvat)" for a project never saved; "" when the host refuses.
std::string CitesteNumeleProiectului();

// The project file's full path; "" for a project never saved or when the host refuses.
std::string CitesteCaleaProiectului();

// Reads the open project's name, path and bound folder from the host into the identity the service is told.
void ReimprospateazaProiectul();

// A save ended: when it put the project in another file (Save As), the service and the file search follow it.
void UrmeazaSalvarea();

// The open project changed: the identity is read again and the next poll turn tells the service.
void AnuntaProiectulSchimbat();

}  // namespace fisiere
