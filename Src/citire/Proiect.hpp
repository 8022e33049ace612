#pragma once
// The open project's identity as the host gives it. Main thread.
#include <string>

namespace citire {

// The project's name; "(proiect nesalvat)" for a project never saved; "" when the host refuses.
std::string CitesteNumeleProiectului();

// The project file's full path; "" for a project never saved or when the host refuses.
std::string CitesteCaleaProiectului();

// Reads the open project's name, path and bound folder from the host into the identity the service is told.
void ReimprospateazaProiectul();

// The open project changed: the identity is read again and the next poll turn tells the service.
void AnuntaProiectulSchimbat();

}  // namespace citire
