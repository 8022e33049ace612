#include "Simulata/AddOn/BibliotecaDinamica.hpp"

#ifdef _WIN32
#include <windows.h>

#include "text/Text.hpp"
#else
#include <dlfcn.h>
#endif

namespace simulata {

#ifdef _WIN32

// The host opens the add-on as a DLL, from a UTF-8 path widened for the system.
BibliotecaDinamica::BibliotecaDinamica(const std::string& cale) {
    const platforma::TextLat lata = platforma::Utf16DinUtf8(cale);
    maner_ = ::LoadLibraryW(reinterpret_cast<const wchar_t*>(lata.c_str()));
    if (maner_ == nullptr) eroare_ = "LoadLibrary: cod " + std::to_string(::GetLastError());
}

BibliotecaDinamica::~BibliotecaDinamica() {
    if (maner_ != nullptr) ::FreeLibrary(static_cast<HMODULE>(maner_));
}

void* BibliotecaDinamica::Simbol(const char* nume) const {
    if (maner_ == nullptr) return nullptr;
    return reinterpret_cast<void*>(::GetProcAddress(static_cast<HMODULE>(maner_), nume));
}

#else

BibliotecaDinamica::BibliotecaDinamica(const std::string& cale) {
    // RTLD_LOCAL: the add-on's own copies of shared code stay its own, as with a DLL.
    maner_ = ::dlopen(cale.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (maner_ == nullptr) {
        const char* motiv = ::dlerror();
        eroare_ = motiv != nullptr ? motiv : "";
    }
}

BibliotecaDinamica::~BibliotecaDinamica() {
    if (maner_ != nullptr) ::dlclose(maner_);
}

void* BibliotecaDinamica::Simbol(const char* nume) const { return maner_ == nullptr ? nullptr : ::dlsym(maner_, nume); }

#endif

}  // namespace simulata
