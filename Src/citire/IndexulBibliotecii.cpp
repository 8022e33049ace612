/*
 * Lists the loaded library parts in two passes and leaves behind an index of them. The first pass
 * reads each part from the host, indexes it by main id and sets the placeable ones aside. The
 * second climbs the index from each of those to its ancestors, takes its kind from their names,
 * filters, and prepares the search texts. It waits for the full index because a parent may come
 * after its children in the host's list. Only then are the shared index and count replaced.
 */
#include "citire/IndexulBibliotecii.hpp"

#include <algorithm>
#include <array>
#include <cstring>
#include <utility>

#include "Api/ApelBiblioteca.hpp"
#include "json/Eroare.hpp"
#include "json/Utf8DinUniString.hpp"

namespace citire {

namespace {

IndexBiblioteca Index;
std::int32_t Numar = -1;

constexpr std::size_t kMaximStramosi = 10;

bool IncepeCu(std::string_view text, std::string_view inceput) { return text.substr(0, inceput.size()) == inceput; }
bool Contine(std::string_view text, std::string_view bucata) { return text.find(bucata) != std::string_view::npos; }

// The file location the host gave with a part, given back on every path.
class LocatiaGazdei {
public:
    // Keeps a reference to the record's own pointer, so the destructor sees its value at that
    // moment and can null it after the release. The record must outlive this object.
    explicit LocatiaGazdei(IO::Location*& locatie) : locatie_(locatie) {}
    ~LocatiaGazdei() {
        if (locatie_ != nullptr) api::ElibereazaLocatia(locatie_);
        locatie_ = nullptr;
    }
    LocatiaGazdei(const LocatiaGazdei&) = delete;
    LocatiaGazdei& operator=(const LocatiaGazdei&) = delete;

private:
    IO::Location*& locatie_;
};

// A part read and kept for the second pass: its listing record and what its type needs.
struct Candidat {
    ObiectBiblioteca obiect;
    // The parent's main id, where the climb through the index begins.
    std::string parinte;
    std::int32_t tip = 0;
};

}  // namespace

const IndexBiblioteca& IndexulBibliotecii() { return Index; }
std::int32_t NumarIndexat() { return Numar; }

std::string TipulDinBiblioteca(std::int32_t tip) {
    switch (tip) {
        case APILib_WindowID: return "fereastra";
        case APILib_DoorID: return "usa";
        case APILib_ObjectID: return "obiect";
        case APILib_LampID: return "lampa";
        case APILib_SkylightID: return "luminator";
        default: return {};
    }
}

// Only library objects are judged by ancestors; other types keep their key. Names are normalised
// first, so the comparisons are in lower case. The refusals run over the whole chain before any
// kind is chosen: an ancestor "Door Marker" refuses the part instead of making it "usa".
std::string NumesteTipulObiectului(std::int32_t tip, const std::vector<std::string>& lant) {
    std::string cheie = TipulDinBiblioteca(tip);
    if (cheie != "obiect") return cheie;
    std::vector<std::string> nume;
    nume.reserve(lant.size());
    for (const std::string& n : lant) nume.push_back(NormalizeazaPentruCautare(n));
    // Documentation, curtain-wall, stair, railing and zone parts are never placed as objects.
    for (const std::string& n : nume) {
        if (Contine(n, "marker") || n == "drawing symbol" || n == "documentation element" ||
            Contine(n, "curtain wall") || n == "surface definition" || n == "label" || Contine(n, "stair") ||
            Contine(n, "railing") || n == "zone stamp" || n == "property")
            return {};
    }
    bool element_de_model = false;
    // The chain runs from the nearest ancestor, so the closest name that matches decides.
    for (const std::string& n : nume) {
        if (IncepeCu(n, "door")) return "usa";
        // Must come before the window test, because "window (roof)" also begins with "window".
        if (IncepeCu(n, "skylight") || IncepeCu(n, "window (roof)")) return "luminator";
        if (IncepeCu(n, "window")) return "fereastra";
        if (n == "light" || n == "lamp") return "lampa";
        if (Contine(n, "opening")) return {};
        if (n == "model element") element_de_model = true;
    }
    // Without known ancestors there is nothing to judge by, and the part stays an object. With
    // some, one must be "model element", or the part is not listed.
    return lant.empty() || element_de_model ? "obiect" : "";
}

std::vector<std::string> LantulSubtipurilor(const IndexBiblioteca& index, const std::string& start) {
    std::vector<std::string> lant;
    std::string cheie = start;
    // The limit also ends a loop between several parts: two that name each other as parent stop at
    // ten names.
    while (!cheie.empty() && lant.size() < kMaximStramosi) {
        const auto gasit = index.find(cheie);
        if (gasit == index.end()) break;
        // A part that is its own parent ends the chain without its name.
        if (gasit->second.parinte == cheie) break;
        lant.push_back(gasit->second.nume);
        cheie = gasit->second.parinte;
    }
    return lant;
}

// For example "{A}-{B}" becomes "{A}", so ids that differ only after the first brace share one
// index entry.
std::string IdulPrincipal(std::string_view id) {
    const std::size_t acolada = id.find('}');
    return std::string(acolada == std::string_view::npos ? id : id.substr(0, acolada + 1));
}

std::string DosarulObiectului(const IO::Location* locatie) {
    // The host converts the location to a path, and may fail to: the part is then listed without a folder.
    GS::UniString cale_gazdei;
    if (locatie == nullptr || api::CaleaLocatiei(locatie, &cale_gazdei) != NoError || cale_gazdei.IsEmpty())
        return {};
    const std::string cale = comenzi::Utf8DinUniString(cale_gazdei);
    // Everything up to the last separator; what follows it is the file's name.
    const std::size_t ultimul = cale.find_last_of("\\/");
    if (ultimul == std::string::npos) return {};
    std::vector<std::string_view> bucati;
    // The pieces are views into `cale`, which must stay alive and unchanged until the text is
    // joined.
    std::string_view rest(cale.data(), ultimul);
    while (!rest.empty()) {
        const std::size_t separator = rest.find_first_of("\\/");
        const std::string_view bucata = rest.substr(0, separator);
        // Doubled or leading separators give empty pieces, which are dropped.
        if (!bucata.empty()) bucati.push_back(bucata);
        if (separator == std::string_view::npos) break;
        rest.remove_prefix(separator + 1);
    }
    std::string dosar;
    // Starts at the third piece from the end: "C:\Lib\A\B\C\x.gsm" has five folders, starts at 2
    // and gives "A / B / C".
    for (std::size_t i = bucati.size() > 3 ? bucati.size() - 3 : 0; i < bucati.size(); ++i)
        dosar += (dosar.empty() ? "" : " / ") + std::string(bucati[i]);
    return dosar;
}

std::string NormalizeazaPentruCautare(std::string_view text) {
    // The second byte of each Romanian letter in its two-byte UTF-8 form, by its first byte, and its letter.
    struct Litera {
        unsigned char primul, al_doilea;
        char ascii;
    };
    static constexpr std::array<Litera, 14> kLitere{{
        {0xC4, 0x83, 'a'}, {0xC4, 0x82, 'a'}, {0xC3, 0xA2, 'a'}, {0xC3, 0x82, 'a'}, {0xC3, 0xAE, 'i'},
        {0xC3, 0x8E, 'i'}, {0xC8, 0x99, 's'}, {0xC8, 0x98, 's'}, {0xC5, 0x9F, 's'}, {0xC5, 0x9E, 's'},
        {0xC8, 0x9B, 't'}, {0xC8, 0x9A, 't'}, {0xC5, 0xA3, 't'}, {0xC5, 0xA2, 't'},
    }};
    std::string rezultat;
    rezultat.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Unsigned, because where char is signed a byte above 0x7F would be negative and pass the
        // ASCII test below.
        const auto octet = static_cast<unsigned char>(text[i]);
        if (octet < 0x80) {
            rezultat += octet >= 'A' && octet <= 'Z' ? static_cast<char>(octet - 'A' + 'a') : static_cast<char>(octet);
            continue;
        }
        // A pair found in the table becomes one letter and skips its second byte, so "Ușă" gives
        // "usa". Other bytes are copied one by one, which leaves characters outside the table
        // whole; a first byte at the very end has no pair to test.
        if (i + 1 < text.size()) {
            const auto urmator = static_cast<unsigned char>(text[i + 1]);
            const auto litera = std::find_if(kLitere.begin(), kLitere.end(), [&](const Litera& l) {
                return l.primul == octet && l.al_doilea == urmator;
            });
            if (litera != kLitere.end()) {
                rezultat += litera->ascii;
                ++i;
                continue;
            }
        }
        rezultat += static_cast<char>(octet);
    }
    return rezultat;
}

std::vector<ObiectBiblioteca> ListeazaObiecteleBibliotecii(std::string_view filtru) {
    std::int32_t numar = 0;
    if (api::NumarulObiectelorBibliotecii(&numar) != NoError)
        throw comenzi::Eroare("Archicad n-a dat numărul obiectelor din bibliotecă");

    // The new index is built aside and replaces the old one only once the walk is complete.
    IndexBiblioteca index;
    std::vector<Candidat> candidati;
    for (std::int32_t i = 1; i <= numar; ++i) {
        API_LibPart parte;
        // Zeroed so that `location` is null before the call, and the guard releases nothing when
        // the host sets none.
        std::memset(&parte, 0, sizeof parte);
        parte.index = i;
        const GSErrCode cod = api::CitesteObiectulBibliotecii(&parte);
        // The location goes back on every path, a part refused (its definition missing) included.
        const LocatiaGazdei locatie(parte.location);
        if (cod != NoError) continue;
        std::string nume = comenzi::Utf8DinUniString(GS::UniString(std::u16string(TextulCampului(parte.docu_UName))));
        const std::string_view id = TextulCampului(parte.ownUnID);
        std::string parinte = IdulPrincipal(TextulCampului(parte.parentUnID));
        // Indexed before the tests below, because a part that cannot be placed may still be an
        // ancestor of one that can. Of two parts with the same main id, the later replaces the
        // earlier.
        index[IdulPrincipal(id)] = {nume, parinte};
        if (!parte.isPlaceable || parte.isTemplate || parte.missingDef || TipulDinBiblioteca(parte.typeID).empty())
            continue;
        Candidat candidat;
        candidat.obiect.nume = std::move(nume);
        candidat.obiect.id = std::string(id);
        // Read here, while the location is still held; the guard gives it back at the end of this
        // turn.
        candidat.obiect.dosar = DosarulObiectului(parte.location);
        candidat.obiect.index_biblioteca = i;
        candidat.parinte = std::move(parinte);
        candidat.tip = parte.typeID;
        candidati.push_back(std::move(candidat));
    }

    std::vector<ObiectBiblioteca> lista;
    lista.reserve(candidati.size());
    for (Candidat& candidat : candidati) {
        const std::vector<std::string> lant = LantulSubtipurilor(index, candidat.parinte);
        ObiectBiblioteca& obiect = candidat.obiect;
        obiect.tip = NumesteTipulObiectului(candidat.tip, lant);
        if (obiect.tip.empty()) continue;
        // Compared with the final kind, not the library type: an object descended from a door is
        // found under "usa".
        if (!filtru.empty() && filtru != "toate" && obiect.tip != filtru) continue;
        for (const std::string& nume : lant) obiect.subtipuri += (obiect.subtipuri.empty() ? "" : " < ") + nume;
        if (!lant.empty()) obiect.subtip = lant.front();
        obiect.nume_normalizat = NormalizeazaPentruCautare(obiect.nume);
        obiect.subtipuri_normalizate = NormalizeazaPentruCautare(obiect.subtipuri);
        obiect.dosar_normalizat = NormalizeazaPentruCautare(obiect.dosar);
        lista.push_back(std::move(obiect));
    }
    Index = std::move(index);
    // The host's count, parts it refused to give included, so it can exceed the size of the index.
    Numar = numar;
    return lista;
}

}  // namespace citire
