/*
 * Remembers the log's size when made and later reads only what lies beyond it, for searching or
 * for polling until a text appears.
 */
#include "Comun/JurnalDeAcum.hpp"

#include <algorithm>
#include <thread>

#include "jurnal/Jurnal.hpp"
#include "platforma/Fisiere.hpp"

namespace teste {

JurnalDeAcum::JurnalDeAcum() : inceput_(platforma::AflaMarimeaFisierului(legatura::AflaCaleaJurnalului())) {}

std::string JurnalDeAcum::Text() const {
    std::string text;
    platforma::CitesteFisier(legatura::AflaCaleaJurnalului(), text);
    // The minimum keeps substr from throwing when the log is now shorter than the remembered size.
    return text.substr(std::min<std::size_t>(inceput_, text.size()));
}

int JurnalDeAcum::Aparitii(const std::string& rand) const {
    const std::string text = Text();
    int numar = 0;
    // Matches do not overlap, and an empty text would never advance.
    for (auto unde = text.find(rand); unde != std::string::npos; unde = text.find(rand, unde + rand.size())) ++numar;
    return numar;
}

bool JurnalDeAcum::AsteaptaAparitii(const std::string& rand, int numar, std::chrono::milliseconds limita) const {
    const auto termen = std::chrono::steady_clock::now() + limita;
    while (Aparitii(rand) < numar) {
        if (std::chrono::steady_clock::now() > termen) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // Exact: a third appearance when two were expected gives false.
    return Aparitii(rand) == numar;
}

}  // namespace teste
