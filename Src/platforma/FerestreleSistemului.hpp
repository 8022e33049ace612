#pragma once
// The system's windows as a watcher thread sees them: every top-level window of the desktop and the children of
// one, their process, visibility, title (or text) and class, and a button's click posted to its owner. On
// Windows the window functions of the system; on Linux the stand-in's window system. Any thread may call these.
#include <cstddef>
#include <cstdint>
#include <functional>

#include "text/Text.hpp"

namespace platforma {

// A window's handle as the system gives it; 0: none.
using FereastraSistem = std::uintptr_t;

// Calls `fiecare` for each top-level window of the desktop, in the system's order, until it answers false.
void EnumeraFerestrele(const std::function<bool(FereastraSistem)>& fiecare);
// The same for the children of `parinte`, at every level.
void EnumeraCopiii(FereastraSistem parinte, const std::function<bool(FereastraSistem)>& fiecare);

// True when the window belongs to this process.
bool FereastraProcesului(FereastraSistem fereastra);
bool FereastraVizibila(FereastraSistem fereastra);
// The window's title (a control's text) and its class name, at most `maxim` UTF-16 units of each, as the
// system cuts them into a buffer of `maxim` + 1 units; "" for a window that is gone.
TextLat TextulFerestrei(FereastraSistem fereastra, std::size_t maxim);
TextLat ClasaFerestrei(FereastraSistem fereastra, std::size_t maxim);
// Posts a click to a button (it is pressed once its owner's message loop runs); false when it could not be posted.
bool PosteazaClicPeButon(FereastraSistem buton);

}  // namespace platforma
