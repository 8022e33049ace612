#pragma once
// The add-on's calls to the host for the host's memory blocks, and a block held for one scope: one wrapper
// api::<Name> per operation of Operatii/Memorie.hpp.
#include <cstddef>

#include "Operatii/Memorie.hpp"
#include "TabelulGazdei.hpp"
#include "Tipuri.hpp"

namespace api {

KERVO_OPERATII_MEMORIE(KERVO_APEL)

// A block of host memory held for one scope and released on every path.
class ManerGazda {
public:
    ManerGazda() = default;
    explicit ManerGazda(GSHandle maner) : maner_(maner) {}
    ~ManerGazda() { Elibereaza(); }
    ManerGazda(const ManerGazda&) = delete;
    ManerGazda& operator=(const ManerGazda&) = delete;

    GSHandle* Adresa() { return &maner_; }  // for an operation that fills a handle
    GSHandle Get() const { return maner_; }
    void Elibereaza() {
        if (maner_ != nullptr) ElibereazaManer(maner_);
        maner_ = nullptr;
    }

private:
    GSHandle maner_ = nullptr;
};

}  // namespace api
