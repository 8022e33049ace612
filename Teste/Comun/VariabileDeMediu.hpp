#pragma once
// Environment variables changed through it for the life of the object. When it goes, each gets back the
// value it had before its first change here, or is removed if it had none, even when the test stops
// half-way; changes made around it in the meantime are undone with them.
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace teste {

class VariabileDeMediu {
public:
    VariabileDeMediu() = default;
    ~VariabileDeMediu();
    VariabileDeMediu(const VariabileDeMediu&) = delete;
    VariabileDeMediu& operator=(const VariabileDeMediu&) = delete;

    // Sets `nume` to `valoare` (UTF-8); no value removes it. Windows has no empty variables: there an
    // empty value removes it too.
    void Pune(const std::string& nume, const std::optional<std::string>& valoare);

private:
    std::vector<std::pair<std::string, std::optional<std::string>>> anterioare_;  // in the order first changed
};

}  // namespace teste
