#pragma once
// The terminal's lines as they are typed, read from standard input.
#include <deque>
#include <string>

namespace serviciu_fals {

class Terminal {
public:
    // Waits up to `ms` for input and returns the complete lines read; once the input closed (`Gata`) it
    // returns at once, so a caller that still has to wait does so elsewhere.
    std::deque<std::string> Citeste(int ms);
    // The input closed (its end, or an error): the last line, even without its line end, was returned.
    bool Gata() const { return gata_; }

private:
    std::string rest_;
    bool gata_ = false;
};

}  // namespace serviciu_fals
