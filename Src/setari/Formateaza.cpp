/*
 * Writes yes and no, and shortens long lists: of 13 items the first ten are named, then " și încă
 * 3", and `parte` is not called for those three.
 */
#include "setari/Formateaza.hpp"

namespace setari {

std::string FormateazaDaNu(bool valoare) { return valoare ? "da" : "nu"; }

std::string EnumeraPrimele(std::size_t numar, const std::function<std::string(std::size_t)>& parte) {
    constexpr std::size_t kNumite = 10;
    std::string text;
    for (std::size_t i = 0; i < numar && i < kNumite; ++i) text += (i == 0 ? "" : ", ") + parte(i);
    if (numar > kNumite) text += " și încă " + std::to_string(numar - kNumite);
    return text;
}

}  // namespace setari
