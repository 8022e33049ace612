#pragma once
// The clock every timed rule of the add-on reads: steady time, wall time and waits on a condition
// variable. The real clock serves the add-on; tests put a fake one in its place so that rules measured
// in minutes run in milliseconds.
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>

namespace platforma {

class Ceas {
public:
    using PunctStabil = std::chrono::steady_clock::time_point;
    using PunctPerete = std::chrono::system_clock::time_point;

    virtual ~Ceas() = default;
    virtual PunctStabil AcumStabil() const = 0;
    virtual PunctPerete AcumPerete() const = 0;

    // Waits on `semnal` (with `blocare` held by the caller) until `gata` holds or the steady time
    // reaches `termen`; returns what `gata` says at the end.
    virtual bool AsteaptaPana(std::condition_variable& semnal, std::unique_lock<std::mutex>& blocare,
                              PunctStabil termen, const std::function<bool()>& gata) = 0;
};

// The clock in use: the system's unless a test put another in its place.
Ceas& CeasulCurent();

// Puts `ceas` in use and returns the one it replaces (null: the system's clock). The caller keeps `ceas`
// alive while in use.
Ceas* FolosesteCeasul(Ceas* ceas);

}  // namespace platforma
