#pragma once
#include <string>

namespace paleta {

// {"sesiune":S,"proiect":P,"selectie":Z,"dosar":D}: the connection's session ("" when not connected), the
// open project's name, the selection in one line, and the bound folder (the project's, else the one the
// service named; null when neither). Main thread.
std::string ContextPentruPagina();

}  // namespace paleta
