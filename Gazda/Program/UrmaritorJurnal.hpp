#pragma once
// Follows the add-on's log file while the host runs: what was there at the start is skipped, every line
// appended later is handed out once, and a rotation (the file moved to ".1" and begun anew) loses nothing.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <string>
#include <vector>

namespace program {

class UrmaritorJurnal {
public:
    explicit UrmaritorJurnal(std::filesystem::path cale);

    const std::filesystem::path& Calea() const { return cale_; }
    // The whole lines appended since the last call, without their line ends.
    std::vector<std::string> RandurileNoi();
    // Looks for `text` in the lines seen after the last line found this way (all lines since the start,
    // the first time), of which the last kRanduriPastrate are kept. True moves that mark past the line found.
    // Asked again for the same text, it looks only at the lines that came since: a wait reads each line once.
    bool Gaseste(const std::string& text);
    // From now on Gaseste looks only at lines written after this call: a wait for what a later event logs.
    void DeAiciInainte();

    static constexpr std::size_t kRanduriPastrate = 4096;

private:
    // Takes the bytes [de_la, pana_la) of the file into the lines; returns how many it read.
    std::uint64_t Citeste(const std::filesystem::path& cale, std::uint64_t de_la, std::uint64_t pana_la);
    // Takes what the file gained since the last read into the lines, following a rotation.
    void CitesteCeAVenit();

    std::filesystem::path cale_;
    std::uint64_t pozitie_ = 0;         // bytes of the current file already read
    std::uint64_t inod_ = 0;            // the current file's identity, to tell a rotation
    // Lines are numbered from the start; only those not yet handed out, or after the last one found and
    // within the last kRanduriPastrate, are kept.
    void UitaCeNuMaiTrebuie();

    std::string rest_;                  // a line not yet ended
    std::deque<std::string> randuri_;   // the lines kept, oldest first
    std::uint64_t primul_ = 0;          // the number of randuri_.front()
    std::uint64_t date_ = 0;            // lines already handed out
    std::uint64_t cautare_ = 0;         // first line Gaseste looks at
    std::string necautat_;              // the text Gaseste last looked for in vain...
    std::uint64_t cercetate_ = 0;       // ...and the lines it looked at for it
};

}  // namespace program
