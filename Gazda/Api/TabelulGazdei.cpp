/*
 * Keeps the host's table and the add-on's token in two atomics that any thread may read.
 */
#include "Api/TabelulGazdei.hpp"

#include <atomic>

namespace api {

namespace {
std::atomic<const TabelFunctiiGazda*> tabelul{nullptr};
std::atomic<API_Token> jetonul{0};
}  // namespace

void SeteazaTabelul(const TabelFunctiiGazda* tabel, API_Token jeton) {
    // The token goes in first, so whoever sees the new table also finds its token.
    jetonul.store(jeton);
    tabelul.store(tabel);
}

const TabelFunctiiGazda* Tabelul() { return tabelul.load(); }

API_Token Jetonul() { return jetonul.load(); }

}  // namespace api
