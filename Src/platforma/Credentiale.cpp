/*
 * Sends each credential call to the store in use, chosen anew per call through an atomic pointer
 * whose null value means the system's store.
 */
#include "platforma/Credentiale.hpp"

#include <atomic>

namespace platforma {

namespace {

std::atomic<MagazinCredentiale*> magazinul_folosit{nullptr};

MagazinCredentiale& MagazinulCurent() {
    MagazinCredentiale* magazin = magazinul_folosit.load(std::memory_order_acquire);
    return magazin != nullptr ? *magazin : MagazinulSistemului();
}

}  // namespace

MagazinCredentiale* FolosesteMagazinul(MagazinCredentiale* magazin) {
    return magazinul_folosit.exchange(magazin, std::memory_order_acq_rel);
}

bool CitesteCredentialul(const TextLat& tinta, std::string& date) {
    date.clear();
    if (MagazinulCurent().Citeste(tinta, date)) return true;
    // A store may have put some bytes in `date` before failing; clearing again keeps a failed read
    // from handing them on.
    date.clear();
    return false;
}

bool ScrieCredentialul(const TextLat& tinta, const std::string& utilizator, std::string_view date) {
    return MagazinulCurent().Scrie(tinta, utilizator, date);
}

bool StergeCredentialul(const TextLat& tinta) { return MagazinulCurent().Sterge(tinta); }

}  // namespace platforma
