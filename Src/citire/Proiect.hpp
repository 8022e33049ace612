#pragma once
// The open project's identity as the host gives it. Main thread.
#include <string>

// The project's name; "(proiect nesalvat)" for a project never saved; "" when the host refuses.
std::string CitesteNumeleProiectului();

// The project file's full path; "" for a project never saved or when the host refuses.
std::string CitesteCaleaProiectului();
