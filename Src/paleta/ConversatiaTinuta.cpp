/*
 * Holds a single text in memory: each call replaces the one before, and an empty text clears it.
 */
#include "paleta/ConversatiaTinuta.hpp"

#include "text/Text.hpp"

namespace paleta {

namespace {
constexpr std::size_t kMarimeMaxima = 64;
std::string tinuta;
}  // namespace

bool TineConversatia(const std::string& text) {
    tinuta = platforma::TaieUtf8(text, kMarimeMaxima);
    return true;
}

const std::string& ConversatiaTinuta() { return tinuta; }

}  // namespace paleta
