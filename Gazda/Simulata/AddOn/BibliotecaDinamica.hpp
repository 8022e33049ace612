#pragma once
// An add-on file opened by the host: the shared object is closed when this goes.
#include <string>

namespace simulata {

class BibliotecaDinamica {
public:
    // Opens the file; `Deschisa()` says whether it worked and `Eroarea()` why not.
    explicit BibliotecaDinamica(const std::string& cale);
    ~BibliotecaDinamica();
    BibliotecaDinamica(const BibliotecaDinamica&) = delete;
    BibliotecaDinamica& operator=(const BibliotecaDinamica&) = delete;

    bool Deschisa() const { return maner_ != nullptr; }
    const std::string& Eroarea() const { return eroare_; }
    // The address of an exported name, null when the file does not export it.
    void* Simbol(const char* nume) const;

private:
    void* maner_ = nullptr;
    std::string eroare_;
};

}  // namespace simulata
