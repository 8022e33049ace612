#pragma once
// The two environment calls of POSIX that the shared tests use, for the Windows test programs (included
// into every one of their files by the build). The UTF-8 texts are widened, so the process's environment
// (where GetEnvironmentVariableW reads) gets every character; an empty value removes the variable there,
// as Windows has no empty ones.
#include <stdlib.h>
#include <windows.h>

#include <string>

inline std::wstring LatPentruMediu(const char* text) {
    const int necesar = ::MultiByteToWideChar(CP_UTF8, 0, text, -1, nullptr, 0);
    std::wstring lat(static_cast<std::size_t>(necesar > 0 ? necesar : 1), L'\0');
    if (necesar > 0) ::MultiByteToWideChar(CP_UTF8, 0, text, -1, lat.data(), necesar);
    lat.resize(lat.size() - 1);
    return lat;
}

inline int setenv(const char* nume, const char* valoare, int) {
    return ::_wputenv_s(LatPentruMediu(nume).c_str(), LatPentruMediu(valoare).c_str());
}
inline int unsetenv(const char* nume) { return ::_wputenv_s(LatPentruMediu(nume).c_str(), L""); }
