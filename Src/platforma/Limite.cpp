/*
 * Keeps one process-wide pointer to the limits in use, where null stands for the defaults, so
 * reading them needs no earlier setup.
 */
#include "platforma/Limite.hpp"

#include <atomic>

namespace platforma {

namespace {
const Limite limitele_obisnuite{};
std::atomic<const Limite*> limitele_folosite{nullptr};
}  // namespace

const Limite& LimiteleCurente() {
    const Limite* limite = limitele_folosite.load(std::memory_order_acquire);
    return limite != nullptr ? *limite : limitele_obisnuite;
}

// The release pairs with the acquire above: a reader that sees the pointer also sees the record
// filled in.
void FolosesteLimitele(const Limite* limite) { limitele_folosite.store(limite, std::memory_order_release); }

}  // namespace platforma
