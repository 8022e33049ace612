/*
 * Keeps a short history of notices and paints the newest in the badge's bubble. The bubble is
 * taken down by the second timer's message in ProceduraBulinei.
 */
#include "ferestre/Aviz.hpp"

#include "jurnal/Jurnal.hpp"
#include "ferestre/Bulina.hpp"
#include "platforma/FerestreleBulinei.hpp"

namespace ferestre {

namespace {
constexpr std::size_t kAvizeTinute = 8;
// ProceduraBulinei stops this timer by the same number, 2.
constexpr int kCeasulAvizului = 2;
constexpr int kCatStaAvizul = 12000;  // milliseconds

std::deque<platforma::TextLat>& Avize() {
    static std::deque<platforma::TextLat> avize;
    return avize;
}
}  // namespace

const std::deque<platforma::TextLat>& UltimeleAvize() { return Avize(); }

void ArataAviz(const std::string& text) {
    const platforma::TextLat lat = platforma::Utf16DinUtf8(text);
    // Stored before the visibility checks, so a notice that cannot be shown still reaches the
    // history; a ninth one pushes out the oldest.
    Avize().push_front(lat);
    while (Avize().size() > kAvizeTinute) Avize().pop_back();
    if (!platforma::ExistaFereastraBulinei() || !platforma::ExistaFereastraPrincipala() ||
        !AsezareaCurenta().aratata)
        return;  // kept for the menu only
    // The margin comes from the last painted layout, which is valid here because `aratata` was
    // checked.
    platforma::PicteazaAvizul(lat, AsezareaCurenta().geometrie.margine);
    platforma::PornesteCeasul(kCeasulAvizului, kCatStaAvizul);
    legatura::ScrieInJurnal(std::string("bulina: aviz ") + (platforma::AvizulEVizibil() ? "aratat" : "INVIZIBIL"));
}

}  // namespace ferestre
