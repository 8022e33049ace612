/*
 * Judges the pace window by window: Ajunge opens, checks and renews a window, and
 * SfarsitulFerestrei derives its end from the same start.
 */
#include "platforma/RitmulTransferului.hpp"

namespace platforma {

RitmulTransferului::RitmulTransferului(std::uint64_t octeti_minimi, std::uint32_t fereastra_ms)
    : minim_(fereastra_ms == 0 ? 0 : octeti_minimi), fereastra_(fereastra_ms) {}

bool RitmulTransferului::Ajunge(Stabil::time_point acum, bool curge, std::uint64_t octeti) {
    if (minim_ == 0 || !curge) {
        inceput_.reset();
        return true;
    }
    if (inceput_ && acum - *inceput_ < fereastra_) return true;
    // With a floor of 262144, a window begun at 1000000 bytes passes once the count reaches
    // 1262144.
    if (inceput_ && octeti - la_inceput_ < minim_) return false;
    inceput_ = acum;
    la_inceput_ = octeti;
    return true;
}

std::optional<RitmulTransferului::Stabil::time_point> RitmulTransferului::SfarsitulFerestrei() const {
    if (!inceput_) return std::nullopt;
    return *inceput_ + fereastra_;
}

}  // namespace platforma
