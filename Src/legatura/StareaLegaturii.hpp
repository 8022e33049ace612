#pragma once
// The connection's shared state that more than the connection thread touches: the lock and signal that
// go together, and the stop and goodbye flags, which are read without the lock.
#include <atomic>
#include <condition_variable>
#include <mutex>

// Guards the connection's shared values and the relay record. Taken before any other lock of the add-on
// that may be held with it (the HTTP client's own), never after it.
extern std::mutex MutexulLegaturii;
extern std::condition_variable SemnalulLegaturii;

namespace legatura {

extern std::atomic<bool> oprire;       // the connection thread leaves its loop; waits end early
extern std::atomic<bool> la_revedere;  // say goodbye to the service when the loop ends

}  // namespace legatura
