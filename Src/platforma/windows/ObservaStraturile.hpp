#pragma once
// A look at the layered windows' images as they are handed to the system: the memory DC with the painted
// bitmap selected, before UpdateLayeredWindow. For tests, which read the pixels through GDI where the system
// keeps no copy of them to read back (wine without a display). Main thread.
#include <windows.h>

namespace platforma::windows {

using ObservatorStrat = void (*)(HWND fereastra, HDC imagine, int latime, int inaltime);
// Null stops looking.
void ObservaStraturile(ObservatorStrat observator);

}  // namespace platforma::windows
