#pragma once
// Follows the add-on's log file while the host runs: what was there at the start is skipped, every line
// appended later is handed out once, and a rotation (the file moved to ".1" and begun anew) loses nothing.
#include <cstdint>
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
    // the first time). True moves that mark past the line found.
    bool Gaseste(const std::string& text);

private:
    // Takes the bytes [de_la, pana_la) of the file into the lines; returns how many it read.
    std::uint64_t Citeste(const std::filesystem::path& cale, std::uint64_t de_la, std::uint64_t pana_la);

    std::filesystem::path cale_;
    std::uint64_t pozitie_ = 0;         // bytes of the current file already read
    std::uint64_t inod_ = 0;            // the current file's identity, to tell a rotation
    std::string rest_;                  // a line not yet ended
    std::vector<std::string> randuri_;  // every line seen since the start
    std::size_t date_ = 0;              // lines of randuri_ already handed out
    std::size_t cautare_ = 0;           // first line Gaseste looks at
};

}  // namespace program
