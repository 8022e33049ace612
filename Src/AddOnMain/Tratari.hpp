#pragma once
// The handlers the host calls back once the add-on is initialised: its two services and the project events.
#include "Api/Evenimente.hpp"
#include "Api/Tipuri.hpp"

GSErrCode LaServiciulComanda(GSHandle parametri, void* rezultat, bool tacut);
GSErrCode LaServiciulUnealta(GSHandle parametri, void* rezultat, bool tacut);
GSErrCode LaEvenimentDeProiect(API_NotifyEventID eveniment, int parametru);
