#pragma once
// The dialog library's modal dialogs as the host runs them: made from a dialog resource of a resource
// module, named by a number the host gives (never 0), shown modally until a close request, then destroyed.
#include "Api/Tipuri.hpp"

// What the host calls back while a modal dialog runs: the user clicked button item `element` of `dialog`.
// `context` is handed back as given.
struct DGTratareDialog {
    void* context = nullptr;
    void (*LaApasare)(void* context, short dialog, short element) = nullptr;
};
