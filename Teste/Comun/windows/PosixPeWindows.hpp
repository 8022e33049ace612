#pragma once
// The two environment calls of POSIX that the shared tests use, for the Windows test programs (included
// into every one of their files by the build). _putenv_s changes the process's environment too, where
// GetEnvironmentVariableW reads it; an empty value removes the variable there, as Windows has no empty ones.
#include <stdlib.h>

inline int setenv(const char* nume, const char* valoare, int) { return ::_putenv_s(nume, valoare); }
inline int unsetenv(const char* nume) { return ::_putenv_s(nume, ""); }
