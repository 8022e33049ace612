#pragma once
// A C library's object owned by a std::unique_ptr that frees it with the library's own function:
// std::unique_ptr<EVP_PKEY, Eliberare<EVP_PKEY_free>>.

namespace platforma {

template <auto Elibereaza>
struct Eliberare {
    template <typename T>
    void operator()(T* p) const {
        Elibereaza(p);
    }
};

}  // namespace platforma
