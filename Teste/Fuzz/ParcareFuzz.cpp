// A redraw's parking as a project file brings it: any bytes read as one. What reads, in any format, is written back
// in that format byte for byte, and reads back equal. Counts past what the content holds allocate nothing
// (libFuzzer's allocation limit stops one that does).
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "Verifica.hpp"
#include "surse/pdf/ParcarePdf.hpp"

namespace {

bool Egale(const surse::ParcarePdf& a, const surse::ParcarePdf& b) {
    const auto egale = [](const surse::StratParcat& x, const surse::StratParcat& y) {
        return x.index == y.index && x.guid == y.guid && x.nume == y.nume;
    };
    if (a.versiune != b.versiune || a.cod != b.cod || a.etaj != b.etaj || a.etaj_id != b.etaj_id ||
        a.etaj_nume != b.etaj_nume || !egale(a.strat_ascuns, b.strat_ascuns) || a.straturi.size() != b.straturi.size() ||
        a.mutari.size() != b.mutari.size() || a.nemutate != b.nemutate)
        return false;
    for (std::size_t i = 0; i < a.straturi.size(); ++i)
        if (!egale(a.straturi[i], b.straturi[i])) return false;
    for (std::size_t i = 0; i < a.mutari.size(); ++i)
        if (a.mutari[i].guid != b.mutari[i].guid || a.mutari[i].strat != b.mutari[i].strat) return false;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* date, std::size_t marime) {
    const std::string_view continut(reinterpret_cast<const char*>(date), marime);
    const std::optional<surse::ParcarePdf> citita = surse::CitesteParcarea(continut);
    if (!citita) return 0;
    const std::string scrisa = surse::ScrieParcarea(*citita);
    const std::optional<surse::ParcarePdf> din_nou = surse::CitesteParcarea(scrisa);
    VERIFICA(din_nou.has_value());
    VERIFICA(Egale(*citita, *din_nou));
    VERIFICA(scrisa == continut);
    return 0;
}
