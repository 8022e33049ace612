#pragma once
// The program's standard output written a whole line at a time: another program writing to the same terminal
// or pipe (the fake service, in the main job) can put its lines between ours, never inside one.
#include <cstdio>
#include <streambuf>
#include <string>

namespace program {

class RanduriIntregi : public std::streambuf {
public:
    explicit RanduriIntregi(std::FILE* iesire) : iesire_(iesire) {}
    ~RanduriIntregi() override { sync(); }

protected:
    int_type overflow(int_type c) override;
    std::streamsize xsputn(const char* text, std::streamsize n) override;
    // What is left of an unfinished line goes out too: before the program ends, or when asked to flush.
    int sync() override;

private:
    void ScrieRandurile();

    std::FILE* iesire_;
    std::string rand_;
};

}  // namespace program
