#pragma once
// The one way the tests read a whole file, or its start: in one block, so that a large one (an add-on file of the sanitizers'
// build is tens of megabytes) is not read byte by byte.
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

namespace teste {

// The file's bytes, read in one block (an add-on file of the sanitizers' build is tens of megabytes); empty
// when it cannot be read.
inline std::string ContinutulFisierului(const std::filesystem::path& cale) {
    std::error_code eroare;
    const auto marime = std::filesystem::file_size(cale, eroare);
    std::ifstream f(cale, std::ios::binary);
    if (eroare || !f) return {};
    std::string octeti(static_cast<std::size_t>(marime), '\0');
    f.read(octeti.data(), static_cast<std::streamsize>(octeti.size()));
    octeti.resize(static_cast<std::size_t>(f.gcount()));
    return octeti;
}

// Its first `octeti` bytes (fewer when it is shorter), for a look at a file's header; empty when it cannot be read.
inline std::string InceputulFisierului(const std::filesystem::path& cale, std::size_t octeti) {
    std::ifstream f(cale, std::ios::binary);
    std::string text(octeti, '\0');
    f.read(text.data(), static_cast<std::streamsize>(octeti));
    text.resize(static_cast<std::size_t>(f.gcount()));
    return text;
}

}  // namespace teste
