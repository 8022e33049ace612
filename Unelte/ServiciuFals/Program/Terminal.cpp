/*
 * Turns raw reads of standard input into whole lines; a call makes at most one read, and an
 * unfinished line stays in `rest_` for later calls.
 */
#include "Terminal.hpp"

#include <poll.h>
#include <unistd.h>

namespace serviciu_fals {

std::deque<std::string> Terminal::Citeste(int ms) {
    std::deque<std::string> linii;
    pollfd intrare{STDIN_FILENO, POLLIN, 0};
    if (gata_ || ::poll(&intrare, 1, ms) <= 0) return linii;
    char buffer[4096];
    const ssize_t citit = ::read(STDIN_FILENO, buffer, sizeof buffer);
    if (citit <= 0) {
        gata_ = true;
        if (!rest_.empty()) linii.push_back(std::move(rest_));
        return linii;
    }
    rest_.append(buffer, static_cast<std::size_t>(citit));
    // One read can bring several lines: "a\nb\nc" returns "a" and "b" and keeps "c".
    for (auto sfarsit = rest_.find('\n'); sfarsit != std::string::npos; sfarsit = rest_.find('\n')) {
        linii.push_back(rest_.substr(0, sfarsit));
        rest_.erase(0, sfarsit + 1);
    }
    return linii;
}

}  // namespace serviciu_fals
