/*
 * Turns a parking into its binary content and back. ScrieParcarea appends the fields to one
 * string, and CitesteParcarea takes them off in the same order through a Cititor, whose view
 * shrinks with each successful read, so a field added on one side needs its twin at the same place
 * on the other. The version, right after the signature, decides on both sides which fields exist.
 * Reading also checks how the fields relate, and the first mismatch gives nothing, so a caller is
 * never handed half a parking.
 */
#include "surse/pdf/ParcarePdf.hpp"

#include <array>
#include <climits>
#include <cstring>
#include <set>

#include "text/Text.hpp"

namespace surse {

namespace {

// Both sides go by its size, 8 bytes: no terminating zero is written or expected.
constexpr std::string_view kSemnatura = "KRVPARC1";
constexpr std::uint32_t kVersiuneFaraNemutate = 1;
// A layer's name holds at most 255 UTF-16 units, so at most this many UTF-8 bytes.
constexpr std::size_t kMaximOctetiNume = 255 * 3;
// A layer's index and its name's length, before the name; from version 3 its GUID too.
std::size_t OctetiStrat(std::uint32_t versiune) { return versiune >= kVersiuneaParcarii ? 4 + 16 + 4 : 4 + 4; }
// A move's GUID and its layer's index. It must stay equal to what ScrieParcarea appends per move,
// since the reader checks the moves' count with it.
constexpr std::size_t kOctetiMutare = 16 + 4;

// Shifting fixes the byte order whatever the machine's own: 300 is written as 2C 01 00 00. A
// negative layer index arrives here as its unsigned bits and gets its sign back from the cast
// after Numar.
void Scrie32(std::string& tinta, std::uint32_t n) {
    for (int i = 0; i < 4; ++i) tinta += static_cast<char>((n >> (8 * i)) & 0xFFu);
}

// The length counts bytes, not letters: "ș" is written with length 2.
void ScrieText(std::string& tinta, const std::string& text) {
    Scrie32(tinta, static_cast<std::uint32_t>(text.size()));
    tinta += text;
}

// Goes through the unsigned type so that a story below ground keeps its bits: -1 is written as FF
// FF, and Numar16 reads -1 again.
void Scrie16(std::string& tinta, short n) {
    const auto u = static_cast<std::uint16_t>(n);
    tinta += static_cast<char>(u & 0xFFu);
    tinta += static_cast<char>(u >> 8);
}

void ScrieGuid(std::string& tinta, const API_Guid& guid) {
    const auto& octeti = guid.Octeti();
    tinta.append(reinterpret_cast<const char*>(octeti.data()), octeti.size());
}

// The name comes last because only its length varies: OctetiStrat counts exactly what stands
// before its bytes.
void ScrieStrat(std::string& tinta, const StratParcat& strat, std::uint32_t versiune) {
    Scrie32(tinta, static_cast<std::uint32_t>(strat.index));
    if (versiune >= kVersiuneaParcarii) ScrieGuid(tinta, strat.guid);
    ScrieText(tinta, strat.nume);
}

// Reads forward through the content; the first read past its end, or of a text that is no name, fails it all.
class Cititor {
public:
    // Holds a view, not a copy: the content must outlive the reader. The names are copied out by
    // Nume, so the finished parking does not depend on it.
    explicit Cititor(std::string_view continut) : rest_(continut) {}

    bool Ramas(std::size_t octeti) const { return rest_.size() >= octeti; }
    bool Gata() const { return rest_.empty(); }

    // A failed read moves nothing and leaves `octeti` as it was. On success the bytes still lie in
    // the content itself.
    bool Octeti(std::size_t numar, std::string_view& octeti) {
        if (!Ramas(numar)) return false;
        octeti = rest_.substr(0, numar);
        rest_.remove_prefix(numar);
        return true;
    }
    bool Numar(std::uint32_t& n) {
        std::string_view o;
        if (!Octeti(4, o)) return false;
        n = 0;
        // From the highest byte down. Without the unsigned cast, a byte from 0x80 up could be
        // widened as a negative number and overwrite the bits above it.
        for (int i = 3; i >= 0; --i) n = (n << 8) | static_cast<unsigned char>(o[static_cast<std::size_t>(i)]);
        return true;
    }
    bool Numar16(short& n) {
        std::string_view o;
        if (!Octeti(2, o)) return false;
        n = static_cast<short>(static_cast<std::uint16_t>(static_cast<unsigned char>(o[0]) |
                                                          (static_cast<unsigned char>(o[1]) << 8)));
        return true;
    }
    bool Guid(API_Guid& guid) {
        std::string_view o;
        if (!Octeti(16, o)) return false;
        std::array<std::uint8_t, 16> octeti{};
        std::memcpy(octeti.data(), o.data(), octeti.size());
        guid = API_Guid(octeti);
        return true;
    }
    bool Nume(std::string& text) {
        std::uint32_t lungime = 0;
        std::string_view o;
        // The limit is tested before the bytes are taken, and the bytes before they are copied: a
        // length of 766 fails even when the content is long enough.
        if (!Numar(lungime) || lungime > kMaximOctetiNume || !Octeti(lungime, o) || !platforma::EsteUtf8Valid(o)) return false;
        text.assign(o);
        return true;
    }
    bool Strat(StratParcat& strat, std::uint32_t versiune) {
        std::uint32_t index = 0;
        // The order of the conditions is the order of the bytes. Before version 3 no GUID is read,
        // and `strat.guid` keeps its default value.
        if (!Numar(index) || (versiune >= kVersiuneaParcarii && !Guid(strat.guid)) || !Nume(strat.nume)) return false;
        strat.index = static_cast<std::int32_t>(index);
        return true;
    }

private:
    std::string_view rest_;
};

}  // namespace

std::string ScrieParcarea(const ParcarePdf& parcare) {
    const std::uint32_t versiune = parcare.versiune;
    std::string continut(kSemnatura);
    Scrie32(continut, versiune);
    ScrieText(continut, parcare.cod);
    Scrie16(continut, parcare.etaj);
    if (versiune >= kVersiuneaParcarii) {
        Scrie16(continut, parcare.etaj_id);
        ScrieText(continut, parcare.etaj_nume);
    }
    ScrieStrat(continut, parcare.strat_ascuns, versiune);
    Scrie32(continut, static_cast<std::uint32_t>(parcare.straturi.size()));
    for (const StratParcat& strat : parcare.straturi) ScrieStrat(continut, strat, versiune);
    Scrie32(continut, static_cast<std::uint32_t>(parcare.mutari.size()));
    // Room for all the moves at once, 20 bytes each, so 1,000 moves reserve 20,000 bytes more; the
    // refused count after them is not included.
    continut.reserve(continut.size() + parcare.mutari.size() * kOctetiMutare);
    for (const MutarePdf& mutare : parcare.mutari) {
        ScrieGuid(continut, mutare.guid);
        Scrie32(continut, static_cast<std::uint32_t>(mutare.strat));
    }
    if (versiune > kVersiuneFaraNemutate) Scrie32(continut, static_cast<std::uint32_t>(parcare.nemutate));
    return continut;
}

std::optional<ParcarePdf> CitesteParcarea(std::string_view continut) {
    Cititor c(continut);
    ParcarePdf parcare;
    std::string_view semnatura;
    std::uint32_t versiune = 0, straturi = 0, mutari = 0;
    // Each condition consumes its field, so their order is the format's. The version's range is
    // settled before any field that depends on it is read.
    if (!c.Octeti(kSemnatura.size(), semnatura) || semnatura != kSemnatura || !c.Numar(versiune) ||
        versiune < kVersiuneFaraNemutate || versiune > kVersiuneaParcarii || !c.Nume(parcare.cod) ||
        !EsteCodDeRefacere(parcare.cod) || !c.Numar16(parcare.etaj))
        return std::nullopt;
    parcare.versiune = versiune;
    if (versiune >= kVersiuneaParcarii && (!c.Numar16(parcare.etaj_id) || !c.Nume(parcare.etaj_nume)))
        return std::nullopt;
    // The layers' count is held against the least they could take, with empty names, before the
    // vector is sized by it: in version 3, 1,000 layers need at least 24,000 bytes left. The
    // product is made in std::size_t, not in 32 bits.
    if (!c.Strat(parcare.strat_ascuns, versiune) || !c.Numar(straturi) ||
        !c.Ramas(std::size_t{straturi} * OctetiStrat(versiune)))
        return std::nullopt;
    // Moves name their layers by index, so an index listed twice would leave a move with two
    // possible homes.
    std::set<std::int32_t> indici;
    parcare.straturi.resize(straturi);
    for (StratParcat& strat : parcare.straturi)
        if (!c.Strat(strat, versiune) || !indici.insert(strat.index).second) return std::nullopt;
    // What is left is the moves, each of a fixed size, and the refused count: the moves' count is the content's to
    // confirm before anything is made for them.
    if (!c.Numar(mutari) || !c.Ramas(std::size_t{mutari} * kOctetiMutare)) return std::nullopt;
    std::set<API_Guid> guiduri;
    parcare.mutari.resize(mutari);
    for (MutarePdf& mutare : parcare.mutari) {
        std::uint32_t strat = 0;
        if (!c.Guid(mutare.guid) || !c.Numar(strat)) return std::nullopt;
        mutare.strat = static_cast<std::int32_t>(strat);
        // Requiring a listed index lets the deletion look up each move's own layer by that index
        // alone.
        if (mutare.guid.IsNull() || !guiduri.insert(mutare.guid).second || !indici.contains(mutare.strat))
            return std::nullopt;
    }
    if (versiune > kVersiuneFaraNemutate) {
        std::uint32_t nemutate = 0;
        // A larger count would turn negative in the cast below.
        if (!c.Numar(nemutate) || nemutate > INT32_MAX) return std::nullopt;
        parcare.nemutate = static_cast<std::int32_t>(nemutate);
    }
    // Leftover bytes mean the content is not what its version describes, even though every field
    // read well.
    if (!c.Gata()) return std::nullopt;
    return parcare;
}

}  // namespace surse
