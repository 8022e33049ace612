// A redraw's parking as a project file brings it: any bytes read as one. What reads, written, reads back equal and
// writes the same bytes again; a content of the current format that reads is written back byte for byte. Counts
// past what the content holds allocate nothing (libFuzzer's allocation limit stops one that does).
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
    if (a.cod != b.cod || a.etaj != b.etaj || a.strat_ascuns.index != b.strat_ascuns.index ||
        a.strat_ascuns.nume != b.strat_ascuns.nume || a.straturi.size() != b.straturi.size() ||
        a.mutari.size() != b.mutari.size() || a.nemutate != b.nemutate)
        return false;
    for (std::size_t i = 0; i < a.straturi.size(); ++i)
        if (a.straturi[i].index != b.straturi[i].index || a.straturi[i].nume != b.straturi[i].nume) return false;
    for (std::size_t i = 0; i < a.mutari.size(); ++i)
        if (a.mutari[i].guid != b.mutari[i].guid || a.mutari[i].strat != b.mutari[i].strat) return false;
    return true;
}

// The format's version, from the bytes after the signature.
std::uint32_t Versiunea(std::string_view continut) {
    if (continut.size() < 12) return 0;
    std::uint32_t versiune = 0;
    for (int i = 3; i >= 0; --i) versiune = (versiune << 8) | static_cast<unsigned char>(continut[8 + static_cast<std::size_t>(i)]);
    return versiune;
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
    VERIFICA(surse::ScrieParcarea(*din_nou) == scrisa);
    if (Versiunea(continut) == 2) VERIFICA(scrisa == continut);
    return 0;
}
