/*
 * Collects characters in rand_ and writes them out up to the last newline, through ScrieRandurile;
 * sync also sends the unfinished tail.
 */
#include "RanduriIntregi.hpp"

namespace program {

// No put area is set, so single characters arrive here.
RanduriIntregi::int_type RanduriIntregi::overflow(int_type c) {
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    rand_.push_back(traits_type::to_char_type(c));
    if (rand_.back() == '\n') ScrieRandurile();
    return c;
}

std::streamsize RanduriIntregi::xsputn(const char* text, std::streamsize n) {
    rand_.append(text, static_cast<std::size_t>(n));
    if (rand_.find('\n') != std::string::npos) ScrieRandurile();
    return n;
}

int RanduriIntregi::sync() {
    if (!rand_.empty()) {
        std::fwrite(rand_.data(), 1, rand_.size(), iesire_);
        rand_.clear();
    }
    return std::fflush(iesire_) == 0 ? 0 : -1;
}

// Every complete line, at once; an unfinished one waits for its end.
void RanduriIntregi::ScrieRandurile() {
    // With "ab\ncd" held, rfind gives 2 and capat 3: "ab\n" goes out, "cd" stays.
    const std::size_t capat = rand_.rfind('\n') + 1;
    std::fwrite(rand_.data(), 1, capat, iesire_);
    std::fflush(iesire_);
    rand_.erase(0, capat);
}

}  // namespace program
