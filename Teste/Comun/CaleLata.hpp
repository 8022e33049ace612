#pragma once
// Paths of the tests' own folders as the platform layer's UTF-16 path texts, and the small readings of
// files and folders the file tests make, the same on both systems.
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "text/Text.hpp"

namespace teste {

inline platforma::TextLat Lat(const std::filesystem::path& cale) {
#ifdef _WIN32
    const std::wstring text = cale.wstring();
    return platforma::TextLat(text.begin(), text.end());
#else
    return platforma::Utf16DinUtf8(cale.string());
#endif
}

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

inline std::set<std::filesystem::path> NumeleDinDosar(const std::filesystem::path& dosar) {
    std::set<std::filesystem::path> nume;
    for (const auto& intrare : std::filesystem::directory_iterator(dosar)) nume.insert(intrare.path().filename());
    return nume;
}

}  // namespace teste
