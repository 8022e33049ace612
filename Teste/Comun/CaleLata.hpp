#pragma once
// Paths of the tests' own folders as the platform layer's UTF-16 path texts, and the small readings of
// files and folders the file tests make, the same on both systems.
#include <filesystem>
#include <set>
#include <string>

#include "Comun/ContinutulFisierului.hpp"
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

inline std::set<std::filesystem::path> NumeleDinDosar(const std::filesystem::path& dosar) {
    std::set<std::filesystem::path> nume;
    for (const auto& intrare : std::filesystem::directory_iterator(dosar)) nume.insert(intrare.path().filename());
    return nume;
}

}  // namespace teste
