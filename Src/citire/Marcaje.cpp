/*
 * Keeps the coloured marks in one map and pushes that map to the host's highlighting. Adding and
 * removing change the map first and repaint afterwards; the repaint rebuilds the host's table from
 * the whole map, while the summary only reads it. Keys pass through the same capitalisation on the
 * way in and on the way out, so a GUID given in small or capital letters names one mark.
 */
#include "citire/Marcaje.hpp"

#include "Api/ApelFerestre.hpp"
#include "text/Text.hpp"

namespace citire {

HartaMarcaje& DepozitMarcaje() {
    static HartaMarcaje depozit;
    return depozit;
}

std::int32_t IndiceCuloare(std::string_view cheie) {
    for (std::size_t i = 0; i < CuloriMarcaje.size(); ++i) {
        if (CuloriMarcaje[i].cheie == cheie) return static_cast<std::int32_t>(i);
    }
    return 1;
}

std::string CheieMarcaj(std::string guid) {
    for (char& c : guid) {
        if (c >= 'a' && c <= 'f') c = static_cast<char>(c - 'a' + 'A');
    }
    return guid;
}

std::string MotivMarcaj(std::string_view motiv) {
    // A cut at a character boundary keeps what is not UTF-8 as it is: replace it (with U+FFFD, which may
    // lengthen the text), then cut again.
    const std::string taiat = platforma::TaieUtf8(motiv, kMaximMotiv);
    // The second cut is needed because U+FFFD takes three bytes: a reason of 300 bytes with one
    // stray byte can come back as 302.
    return platforma::TaieUtf8(platforma::Utf8DinUtf16(platforma::Utf16DinUtf8(taiat)), kMaximMotiv);
}

void AdaugaMarcaje(const std::vector<std::string>& guiduri, std::string_view culoare, std::string_view motiv) {
    if (guiduri.empty()) return;
    HartaMarcaje& depozit = DepozitMarcaje();
    const Marcaj marcaj{IndiceCuloare(culoare), MotivMarcaj(motiv)};
    for (const std::string& guid : guiduri) {
        if (depozit.size() >= kMaximMarcaje) break;  // at the limit not even a mark already there is changed
        depozit.insert_or_assign(CheieMarcaj(guid), marcaj);
    }
    ReafiseazaMarcajele();
}

void ScoateMarcaje(const std::vector<std::string>& guiduri) {
    std::size_t scoase = 0;
    // erase gives 0 for a GUID without a mark or one repeated in the list, so the sum counts real
    // removals and an unchanged store is not repainted.
    for (const std::string& guid : guiduri) scoase += DepozitMarcaje().erase(CheieMarcaj(guid));
    if (scoase > 0) ReafiseazaMarcajele();
}

void ReafiseazaMarcajele() {
    const HartaMarcaje& depozit = DepozitMarcaje();
    if (depozit.empty()) {
        api::StergeEvidentierea();
        return;
    }
    // The whole table each time: the host replaces what it showed with it.
    GS::HashTable<API_Guid, API_RGBAColor> tabel;
    for (const auto& [cheie, marcaj] : depozit) {
        API_Guid guid;
        guid.DinText(cheie);
        // The index is used without a range check, so a stored colour must be a row of
        // CuloriMarcaje, as IndiceCuloare guarantees.
        const CuloareMarcaj& culoare = CuloriMarcaje[static_cast<std::size_t>(marcaj.culoare)];
        tabel.Add(guid, API_RGBAColor{culoare.rosu, culoare.verde, culoare.albastru, 1.0});  // the first key keeps it
    }
    api::SeteazaEvidentierea(&tabel, nullptr, nullptr);
}

void UitaMarcajele() { DepozitMarcaje().clear(); }

std::string RezumaMarcajele(std::int32_t& numar) {
    const HartaMarcaje& depozit = DepozitMarcaje();
    numar = static_cast<std::int32_t>(depozit.size());
    constexpr int kRanduri = 25;
    std::string rezumat;
    int scrise = 0;
    // One pass over the map per colour groups the lines by colour, in key order within each.
    for (std::size_t culoare = 0; culoare < CuloriMarcaje.size(); ++culoare) {
        for (const auto& [cheie, marcaj] : depozit) {
            if (marcaj.culoare != static_cast<std::int32_t>(culoare)) continue;
            // Reached only when a 26th mark turns up: 30 marks give 25 lines and a tail of 5,
            // exactly 25 give no tail.
            if (scrise == kRanduri) return rezumat + "... și încă " + std::to_string(numar - kRanduri) + "\n";
            rezumat += "[" + std::string(CuloriMarcaje[culoare].eticheta) + "] " +
                       (marcaj.motiv.empty() ? std::string("(fără motiv)") : marcaj.motiv) + "\n";
            ++scrise;
        }
    }
    return rezumat;
}

}  // namespace citire
