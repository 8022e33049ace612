#pragma once
// The one way a command fails: the message is the Romanian sentence that goes back to the service as the
// command's error. Any other exception out of a command is an error report, not an answer.
#include <stdexcept>
#include <string>

namespace comenzi {

struct Eroare : std::runtime_error {
    explicit Eroare(const std::string& mesaj) : std::runtime_error(mesaj), mesaj_(mesaj) {}
    // The whole message: what() ends at the first U+0000 a text from outside put in it.
    const std::string& Mesaj() const { return mesaj_; }

private:
    std::string mesaj_;
};

}  // namespace comenzi
