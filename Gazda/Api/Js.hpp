#pragma once
// The JavaScript engine's objects as the add-on hands them to a browser item: a named object whose
// functions the page calls with one argument, each answered by the add-on with one value.
#include <vector>

#include "Api/GS/UniString.hpp"

enum class FelValoareJs { Nedefinita, Text, Bool, Numar, Alta };

// One JavaScript value crossing between the page and the add-on.
struct ValoareJs {
    FelValoareJs fel = FelValoareJs::Nedefinita;
    GS::UniString text;
    bool boolean = false;
    double numar = 0.0;

    static ValoareJs DinText(GS::UniString text) { return {FelValoareJs::Text, std::move(text), false, 0.0}; }
    static ValoareJs DinBool(bool valoare) { return {FelValoareJs::Bool, {}, valoare, 0.0}; }
};

// Runs one function of the object on the host's main thread; `context` is handed back as given.
using FunctieJsProc = void(void* context, const ValoareJs* argument, ValoareJs* rezultat);

struct FunctieJs {
    GS::UniString nume;
    FunctieJsProc* corp = nullptr;
    void* context = nullptr;
};

// The host copies the record; the contexts must live as long as the browser item.
struct ObiectJs {
    GS::UniString nume;
    std::vector<FunctieJs> functii;  // in the order they are registered
};
