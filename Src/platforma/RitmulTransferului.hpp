#pragma once
// The floor of a transfer's pace (TimpiiTransferului), kept alike by both backends: the bytes moved are
// counted in windows that begin when a body starts to flow, and start over while none does.
#include <chrono>
#include <cstdint>
#include <optional>

namespace platforma {

class RitmulTransferului {
public:
    using Stabil = std::chrono::steady_clock;

    // No floor when either is 0.
    RitmulTransferului(std::uint64_t octeti_minimi, std::uint32_t fereastra_ms);

    // At each look: whether a body flows now, and every byte moved so far. False when a window closed with
    // fewer bytes than the floor.
    bool Ajunge(Stabil::time_point acum, bool curge, std::uint64_t octeti);

    // When the window going on closes: the next look must come by then. None while no body flows.
    std::optional<Stabil::time_point> SfarsitulFerestrei() const;

private:
    std::uint64_t minim_;
    std::chrono::milliseconds fereastra_;
    std::optional<Stabil::time_point> inceput_;  // the window going on
    std::uint64_t la_inceput_ = 0;               // the bytes moved when it began
};

}  // namespace platforma
