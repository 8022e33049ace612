#include "Simulata/BibliotecaDinamica.hpp"

#include <dlfcn.h>

namespace simulata {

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

}  // namespace simulata
