#pragma once
// The add-on's log written since the object was made.
#include <chrono>
#include <cstdint>
#include <string>

namespace teste {

class JurnalDeAcum {
public:
    JurnalDeAcum();
    std::string Text() const;
    int Aparitii(const std::string& rand) const;
    // Waits, at most `limita` of real time, until the text shows `numar` times (a watcher logs after its click).
    bool AsteaptaAparitii(const std::string& rand, int numar,
                          std::chrono::milliseconds limita = std::chrono::seconds(5)) const;

private:
    std::uint64_t inceput_;
};

}  // namespace teste
