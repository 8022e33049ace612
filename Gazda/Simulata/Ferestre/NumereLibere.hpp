#pragma once
// The numbers the host gives its live windows (modal dialogs, palettes): each kind draws from a range of
// its own, so a number never names windows of two kinds.
#include <new>

namespace simulata {

inline constexpr short kPrimulDialog = 1;
inline constexpr short kUltimulDialog = 20000;
inline constexpr short kPrimaPaleta = 20001;
inline constexpr short kUltimaPaleta = 32767;

// The next number of [primul, ultimul] after `precedent` that `folosite` does not hold, stored back into
// `precedent`; numbers of destroyed windows come round again. std::bad_alloc when all are taken.
template <typename Harta>
short UrmatorulNumarLiber(const Harta& folosite, short& precedent, short primul, short ultimul) {
    short id = precedent;
    for (int incercari = 0; incercari <= ultimul - primul; ++incercari) {
        id = id < primul || id >= ultimul ? primul : static_cast<short>(id + 1);
        if (!folosite.contains(id)) return precedent = id;
    }
    throw std::bad_alloc();
}

}  // namespace simulata
