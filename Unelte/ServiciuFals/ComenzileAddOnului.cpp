/*
 * Holds the table of command names and, for a name not in it, suggests up to three that look
 * alike. IndiciuPentru turns these suggestions into a message, or points to the list of commands
 * when nothing is near.
 */
#include "ComenzileAddOnului.hpp"

#include <algorithm>
#include <numeric>

namespace serviciu_fals {

namespace {

constexpr std::string_view kComenzi[] = {
#include "NumeleComenzilor.inc"
};

// The letters to insert, delete or change to turn one name into the other.
std::size_t Distanta(std::string_view a, std::string_view b) {
    // One row of the edit distance table is enough: before step i, rand[j] is the distance from
    // the first i - 1 letters of `a` to the first j of `b`.
    std::vector<std::size_t> rand(b.size() + 1);
    std::iota(rand.begin(), rand.end(), 0);
    for (std::size_t i = 1; i <= a.size(); ++i) {
        std::size_t diagonala = rand[0];
        rand[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            // The old value is saved before it is overwritten, as it is the diagonal neighbour of
            // the next column.
            const std::size_t sus = rand[j];
            rand[j] = std::min({rand[j] + 1, rand[j - 1] + 1, diagonala + (a[i - 1] == b[j - 1] ? 0 : 1)});
            diagonala = sus;
        }
    }
    return rand[b.size()];
}

}  // namespace

std::span<const std::string_view> ComenzileAddOnului() { return kComenzi; }

bool EsteComandaAddOnului(std::string_view nume) {
    return std::find(std::begin(kComenzi), std::end(kComenzi), nume) != std::end(kComenzi);
}

std::vector<std::string> ComenzileApropiate(std::string_view nume) {
    if (EsteComandaAddOnului(nume)) return {};
    std::vector<std::pair<std::size_t, std::size_t>> apropiate;  // distance, place in the table
    for (std::size_t i = 0; i < std::size(kComenzi); ++i) {
        const std::size_t distanta = Distanta(nume, kComenzi[i]);
        // A part of a name counts as near too: "etaj" finds "plan_etaj".
        const bool parte = nume.size() >= 3 && kComenzi[i].find(nume) != std::string_view::npos;
        // At most a third of the longer name may differ: 3 edits for 9 letters. "etaj" is 5 edits
        // from "plan_etaj", too far by this rule, so it gets in only as a part, with distance 0.
        if (parte || distanta * 3 <= std::max(nume.size(), kComenzi[i].size()))
            apropiate.emplace_back(parte ? 0 : distanta, i);
    }
    // Pairs sort by distance, then by place in the table, so equal distances keep the table's
    // order.
    std::sort(apropiate.begin(), apropiate.end());
    std::vector<std::string> nume_apropiate;
    for (std::size_t k = 0; k < apropiate.size() && k < 3; ++k) nume_apropiate.emplace_back(kComenzi[apropiate[k].second]);
    return nume_apropiate;
}

std::string IndiciuPentru(std::string_view nume) {
    const std::vector<std::string> apropiate = ComenzileApropiate(nume);
    std::string text = std::string(nume) + " nu e o comanda a add-on-ului";
    if (apropiate.empty()) return text + " (ajutor: lista lor)";
    text += "; poate: ";
    for (std::size_t i = 0; i < apropiate.size(); ++i) text += (i > 0 ? ", " : "") + apropiate[i];
    return text;
}

}  // namespace serviciu_fals
