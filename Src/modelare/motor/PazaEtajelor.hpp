#pragma once
// The storeys guard: a process-wide watcher that presses "Continue" on the host's "Information" dialog about
// "unseen Stories" until its deadline, 180 s after the last arming. One watcher at a time.
#include <atomic>
#include <cstdint>

namespace modelare {

// The deadline, milliseconds of the guards' clock (MilisecundeleCeasului), and whether a watcher runs (or is
// being started). Written with exchanges, read with loads.
extern std::atomic<std::uint64_t> TermenPazaEtajelor;
extern std::atomic<bool> PazaEtajelorActiva;

// Arms the guard for 180 s from now, or moves a running watcher's deadline there. Main thread. Throws
// std::system_error when the watcher's thread cannot start (the guard then stays idle).
void PornestePazaEtajelor();

}  // namespace modelare
