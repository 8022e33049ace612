#pragma once
// The watcher threads of the host-dialog guards, counted in one place: each starts here and is known until it
// ends, so that stopping the add-on (FreeData, unload) can stop every watcher and wait until none runs before
// its code goes away. A watcher only looks at windows and writes the log; it never touches the model.
#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <string>

#include "text/Text.hpp"

namespace modelare {

// Starts a watcher thread running `corp`. Throws std::system_error, as a thread that cannot be made does; the
// caller then has no watcher.
void PornestePaznicul(std::function<void()> corp);

// A watcher's pause on the add-on's clock: false, at once, when the add-on stops or `opreste` is set (the
// watcher must end), true when the whole pause passed.
bool DoarmePaznicul(std::chrono::milliseconds durata, const std::atomic<bool>* opreste = nullptr);
// True while the add-on stops its watchers: a watcher ends at its next look.
bool PazniciiSeOpresc();

// Wakes the sleeping watchers so that each looks at its own stop flag now.
void TrezestePaznicii();

// Watchers that have not ended yet.
int PazniciActivi();

// Stops every watcher and waits, at most `limita` of real time, until none runs; true when none runs. Then
// new watchers may start again (a test that goes on after it, or the add-on loaded again).
bool OpresteTotiPaznicii(std::chrono::milliseconds limita = std::chrono::seconds(5));

// Tests: the next start fails as when the system cannot make another thread.
void ImpuneEsecLaPornireaPaznicului();

// The guards' clock in milliseconds, steady: the add-on's clock, so tests move it.
std::uint64_t MilisecundeleCeasului();

// A window's class is a button's: "Button" without regard to case.
bool ClasaDeButon(const platforma::TextLat& clasa);
// A wide text for the log: each character above 127 written as '?'.
std::string TextPentruJurnal(const platforma::TextLat& text);

}  // namespace modelare
