#pragma once
// A whole file's bytes, for the tests that compare what was written; empty when it cannot be read.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace teste {

inline std::string TextulFisierului(const std::filesystem::path& cale) {
    std::ifstream fisier(cale, std::ios::binary);
    std::ostringstream text;
    text << fisier.rdbuf();
    return text.str();
}

}  // namespace teste
