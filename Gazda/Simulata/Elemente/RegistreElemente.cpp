/*
 * Makes repeatable GUIDs from texts, remembering the texts behind them, and keeps lookup tables
 * drawn from the model. Inregistreaza is the one way into the text registry, and the
 * GuidulSistemului and GuidulClasei methods go through it. The tables are built on first use and
 * rebuilt when the caller passes a revision other than the one they were built for. Some hold
 * pointers into the model, so a changed model must come with a new revision, and results should
 * not be kept beyond it.
 */
#include "Simulata/Elemente/RegistreElemente.hpp"

#include <array>
#include <functional>
#include <utility>
#include <vector>

namespace simulata {

namespace {

// A GUID made from a text: two 64-bit digests of it, with the version and variant bits of a name-based GUID.
GS::Guid GuidDinText(const std::string& text) {
    // std::hash promises equal results for equal texts within one run of the program, so these
    // GUIDs should be compared within a run rather than stored.
    const std::uint64_t a = std::hash<std::string>{}(text);
    const std::uint64_t b = std::hash<std::string>{}(text + "\x01kervo");
    std::array<std::uint8_t, 16> octeti{};
    for (std::size_t j = 0; j < 8; ++j) {
        octeti[j] = static_cast<std::uint8_t>(a >> (8 * j));
        octeti[8 + j] = static_cast<std::uint8_t>(b >> (8 * j));
    }
    // The high half of byte 6 becomes 5, the version, and the top two bits of byte 8 become 10,
    // the variant: 0xFF turns into 0x5F and 0xBF.
    octeti[6] = static_cast<std::uint8_t>((octeti[6] & 0x0F) | 0x50);
    octeti[8] = static_cast<std::uint8_t>((octeti[8] & 0x3F) | 0x80);
    return GS::Guid(octeti);
}

}  // namespace

std::int32_t RegistreElemente::IndexulPartii(const Model& model, std::uint64_t revizie, const GS::UniString& nume) {
    if (nume.IsEmpty()) return 0;
    // The flag covers the first call, when no revision has been recorded yet.
    if (!parti_gata_ || revizie != revizie_parti_) {
        indici_.clear();
        const Biblioteca& biblioteca = model.biblioteca;
        // Library parts count from 1, which leaves 0 free to mean not found. try_emplace keeps the
        // first entry, so of two parts with the same name the lower index is returned.
        for (std::size_t i = 1; i <= biblioteca.Numar(); ++i)
            indici_.try_emplace(biblioteca.Piesa(static_cast<std::int64_t>(i))->nume.Unitati(),
                                static_cast<std::int32_t>(i));
        revizie_parti_ = revizie;
        parti_gata_ = true;
    }
    const auto gasit = indici_.find(nume.Unitati());
    return gasit == indici_.end() ? 0 : gasit->second;
}

GS::Guid RegistreElemente::Inregistreaza(const std::string& cheie, const Texte& texte) {
    // The zero characters keep neighbouring fields apart: without them "ab" with "c" and "a" with
    // "bc" would give the same GUID.
    const GS::Guid guid = GuidDinText(texte.fel + '\0' + cheie + '\0' + texte.unu + '\0' + texte.doi);
    texte_.try_emplace(guid, texte);
    return guid;
}

const RegistreElemente::Texte* RegistreElemente::Gaseste(const GS::Guid& guid) const {
    const auto gasit = texte_.find(guid);
    return gasit == texte_.end() ? nullptr : &gasit->second;
}

GS::Guid RegistreElemente::GuidulSistemului(const GS::UniString& sistem) {
    return Inregistreaza("", {"sistem", sistem.InUtf8(), ""});
}

GS::Guid RegistreElemente::GuidulClasei(const GS::UniString& sistem, const ClasaClasificare& clasa) {
    return Inregistreaza(sistem.InUtf8(), {"element", clasa.id.InUtf8(), clasa.nume.InUtf8()});
}

// Builds the same key and texts as the overload for a tree item, so an element's row leads Clasa
// to the item when system, code and name all agree.
GS::Guid RegistreElemente::GuidulClasei(const Clasificare& rand) {
    return Inregistreaza(rand.sistem_citit(), {"element", rand.cod_citit(), rand.nume_citit()});
}

RegistreElemente::ClasaGasita RegistreElemente::Clasa(const Model& model, std::uint64_t revizie,
                                                      const GS::Guid& guid) {
    if (!clase_gata_ || revizie != revizie_clase_) {
        clase_.clear();
        // Every item of every tree once, without recursion: the trees may be deep.
        std::vector<std::pair<const GS::UniString*, const ClasaClasificare*>> de_vazut;
        for (const SistemClasificare& sistem : model.clasificari)
            for (const ClasaClasificare& clasa : sistem.clase) de_vazut.emplace_back(&sistem.nume, &clasa);
        while (!de_vazut.empty()) {
            // The pair is copied out before pop_back, because the emplace_back below may reuse or
            // move its storage.
            const auto [sistem, clasa] = de_vazut.back();
            de_vazut.pop_back();
            // Making the key also registers the item's texts. Of items with the same system, id
            // and name the first visited stays, and the stack is taken from its end, so among
            // siblings that is the later one.
            clase_.try_emplace(GuidulClasei(*sistem, *clasa), ClasaGasita{sistem, clasa});
            for (const ClasaClasificare& copil : clasa->clase) de_vazut.emplace_back(sistem, &copil);
        }
        revizie_clase_ = revizie;
        clase_gata_ = true;
    }
    const auto gasit = clase_.find(guid);
    return gasit == clase_.end() ? ClasaGasita{} : gasit->second;
}

const std::vector<const Element*>& RegistreElemente::ZonelePeEtaj(const Model& model, std::uint64_t revizie,
                                                                 short etaj) {
    if (!zone_gata_ || revizie != revizie_zone_) {
        zone_.clear();
        for (const Element& element : model.elemente)
            if (element.tip == TipElement::Zona) zone_[element.etaj].push_back(&element);
        revizie_zone_ = revizie;
        zone_gata_ = true;
    }
    // Gives a storey without zones something to refer to, and avoids adding an empty entry to the
    // table.
    static const std::vector<const Element*> kNiciuna;
    const auto gasit = zone_.find(etaj);
    return gasit == zone_.end() ? kNiciuna : gasit->second;
}

namespace {

// The type fills the upper 32 bits and the database the lower: type 3 with database 2 gives
// 0x0000000300000002. The cast to 32 bits keeps a negative database number from spilling into the
// type.
std::uint64_t CheieTipSiBaza(TipElement tip, IdBaza baza) {
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(tip)) << 32) |
           static_cast<std::uint32_t>(static_cast<int>(baza));
}

}  // namespace

const std::vector<GS::Guid>& RegistreElemente::ElementeleDeTip(const Model& model, std::uint64_t revizie,
                                                               TipElement tip, IdBaza baza) {
    if (!tipuri_gata_ || revizie != revizie_tipuri_) {
        de_tip_.clear();
        // GUIDs are gathered in the model's own order, so a list follows the order of its elements
        // there.
        for (const Element& element : model.elemente)
            de_tip_[CheieTipSiBaza(element.tip, element.baza)].push_back(element.guid);
        revizie_tipuri_ = revizie;
        tipuri_gata_ = true;
    }
    static const std::vector<GS::Guid> kNiciunul;
    const auto gasit = de_tip_.find(CheieTipSiBaza(tip, baza));
    return gasit == de_tip_.end() ? kNiciunul : gasit->second;
}

const GoluriInPereti& RegistreElemente::Goluri(const Model& model, std::uint64_t revizie) {
    // The optional serves as its own ready flag; the revision is recorded after construction, so a
    // constructor that throws leaves it empty and the next call builds again.
    if (!goluri_ || revizie != revizie_goluri_) {
        goluri_.reset();
        goluri_.emplace(model);
        revizie_goluri_ = revizie;
    }
    return *goluri_;
}

}  // namespace simulata
