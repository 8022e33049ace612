// The host program's output: each line reaches the file in one write, however it was put together, so the
// lines of another program writing to the same pipe fall between ours.
#include <gtest/gtest.h>

#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

#include "Program/RanduriIntregi.hpp"

namespace {

// Every write the stream makes, as it makes it.
ssize_t Noteaza(void* scrieri, const char* octeti, size_t n) {
    static_cast<std::vector<std::string>*>(scrieri)->emplace_back(octeti, n);
    return static_cast<ssize_t>(n);
}

TEST(RanduriIntregi, FiecareRandIntrOSinguraScriere) {
    std::vector<std::string> scrieri;
    std::FILE* fisier = ::fopencookie(&scrieri, "w", {nullptr, Noteaza, nullptr, nullptr});
    ASSERT_NE(fisier, nullptr);
    {
        program::RanduriIntregi randuri(fisier);
        std::ostream iesire(&randuri);
        iesire << "[gazda] " << "proiect " << 3 << '\n';
        EXPECT_EQ(scrieri, std::vector<std::string>{"[gazda] proiect 3\n"});
        iesire << "a\nb\nc";  // two whole lines at once; the third waits for its end
        EXPECT_EQ(scrieri.back(), "a\nb\n");
        iesire << "d" << std::flush;  // a flush sends the unfinished line too
        EXPECT_EQ(scrieri.back(), "cd");
        iesire << "e";
    }
    EXPECT_EQ(scrieri.back(), "e") << "the rest goes when the stream ends";
    std::fclose(fisier);
}

}  // namespace
