/*
 * Changes environment variables while remembering what each held before its first change, and puts
 * those values back on destruction. Reading and writing go through two helpers with one version
 * per system; a missing optional stands for an unset variable in both directions.
 */
#include "Comun/VariabileDeMediu.hpp"

#include <stdlib.h>

#include <algorithm>

#ifdef _WIN32
#include "text/Text.hpp"
#endif

namespace teste {

namespace {

#ifdef _WIN32
// The process's environment in UTF-16, where the system functions read it.
std::wstring Lat(const std::string& text) {
    const platforma::TextLat lat = platforma::Utf16DinUtf8(text);
    return std::wstring(lat.begin(), lat.end());
}

std::optional<std::string> Citeste(const std::string& nume) {
    const wchar_t* valoare = ::_wgetenv(Lat(nume).c_str());
    if (valoare == nullptr) return std::nullopt;
    const std::wstring lat(valoare);
    return platforma::Utf8DinUtf16(platforma::TextLat(lat.begin(), lat.end()));
}

void Scrie(const std::string& nume, const std::optional<std::string>& valoare) {
    ::_wputenv_s(Lat(nume).c_str(), valoare ? Lat(*valoare).c_str() : L"");
}
#else
std::optional<std::string> Citeste(const std::string& nume) {
    const char* valoare = ::getenv(nume.c_str());
    if (valoare == nullptr) return std::nullopt;
    // Copied at once, because a later change to the environment may invalidate the pointer.
    return std::string(valoare);
}

void Scrie(const std::string& nume, const std::optional<std::string>& valoare) {
    if (valoare) {
        ::setenv(nume.c_str(), valoare->c_str(), 1);
    } else {
        ::unsetenv(nume.c_str());
    }
}
#endif

}  // namespace

VariabileDeMediu::~VariabileDeMediu() {
    // Newest first: on Windows "Path" and "PATH" are one variable but get two entries here, and
    // the oldest value must be written last.
    for (auto anterioara = anterioare_.rbegin(); anterioara != anterioare_.rend(); ++anterioara) {
        Scrie(anterioara->first, anterioara->second);
    }
}

void VariabileDeMediu::Pune(const std::string& nume, const std::optional<std::string>& valoare) {
    const bool stiuta = std::any_of(anterioare_.begin(), anterioare_.end(),
                                    [&](const auto& anterioara) { return anterioara.first == nume; });
    // Read before the write below. Setting a variable to "a" and then "b" saves only what preceded
    // "a".
    if (!stiuta) anterioare_.emplace_back(nume, Citeste(nume));
    Scrie(nume, valoare);
}

}  // namespace teste
