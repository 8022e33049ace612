// Reading the zones of a story, finding one by name or number, and the point-in-outline test.
#include "modelare/incaperi/IncaperileEtajului.hpp"

#include <array>
#include <cctype>
#include <cmath>
#include <utility>

#include "Api/ApelElemente.hpp"
#include "Api/ApelElementeDetalii.hpp"
#include "Api/ApelMemorie.hpp"
#include "model/ListeazaElementele.hpp"
#include "json/Utf8DinUniString.hpp"
#include "modelare/ajutoare/contururi/CalculeazaAriaCuSemn.hpp"
#include "modelare/ajutoare/contururi/ContururileElementului.hpp"
#include "json/NumeVazut.hpp"
#include "setari/CiteazaText.hpp"
#include "text/Text.hpp"

namespace modelare {

// Counts the edges crossed by a ray going right from the point; an odd count means inside. For the
// square (0,0), (4,0), (4,4), (0,4) and the point (2,2), only the edge at x = 4 lies to the right,
// so the answer is true. On the border the sides differ: (0,2) counts as inside, (4,2) as outside.
bool EstePunctulInContur(const API_Coord& punct, const std::vector<API_Coord>& contur) {
    bool inauntru = false;
    // `j` trails `i` and starts at the last corner, which closes the outline. For an empty outline
    // the subtraction wraps round, but the loop never runs and the answer is false.
    for (std::size_t i = 0, j = contur.size() - 1; i < contur.size(); j = i++) {
        const API_Coord& a = contur[i];
        const API_Coord& b = contur[j];
        // The first half must stay first: it drops horizontal edges, whose equal y values would
        // make the division by zero. Its strict comparison on both ends also counts a corner
        // shared by a rising pair of edges once, not twice.
        if ((punct.y < a.y) != (punct.y < b.y) && punct.x < (punct.y - a.y) * (b.x - a.x) / (b.y - a.y) + a.x)
            inauntru = !inauntru;
    }
    return inauntru;
}

bool EstePunctulInContur(const API_Coord& punct, const IncapereCitita& incapere) {
    return EstePunctulInContur(punct, incapere.contur);
}

// Makes the key by which names are compared: small ASCII letters, no Romanian diacritics, single
// spaces, none at the ends. „ Cameră  Mare ” becomes "camera mare". Letters outside the table pass
// through byte by byte, unchanged, so the key is for comparing and not for showing.
std::string ScoateDiacriticele(std::string_view text) {
    // Two-byte UTF-8 letters, tried in this order.
    static constexpr std::array<std::pair<std::string_view, char>, 14> kLitere{{
        {"\xC4\x83", 'a'}, {"\xC4\x82", 'a'}, {"\xC3\xA2", 'a'}, {"\xC3\x82", 'a'},
        {"\xC3\xAE", 'i'}, {"\xC3\x8E", 'i'},
        {"\xC8\x99", 's'}, {"\xC8\x98", 's'}, {"\xC5\x9F", 's'}, {"\xC5\x9E", 's'},
        {"\xC8\x9B", 't'}, {"\xC8\x9A", 't'}, {"\xC5\xA3", 't'}, {"\xC5\xA2", 't'},
    }};
    std::string cheie;
    // No step in the loop header: a replaced letter moves `i` by two bytes, anything else by one.
    // At the last byte `substr` gives a single byte, which matches no entry.
    for (std::size_t i = 0; i < text.size();) {
        bool inlocuit = false;
        for (const auto& [litera, ascii] : kLitere) {
            if (text.substr(i, 2) == litera) {
                cheie += ascii;
                i += 2;
                inlocuit = true;
                break;
            }
        }
        if (inlocuit) continue;
        const char c = text[i++];
        if (c == ' ') {
            if (!cheie.empty() && cheie.back() != ' ') cheie += ' ';
        } else if (c >= 'A' && c <= 'Z') {
            cheie += static_cast<char>(c - 'A' + 'a');
        } else {
            cheie += c;
        }
    }
    while (!cheie.empty() && cheie.back() == ' ') cheie.pop_back();
    return cheie;
}

std::vector<API_Coord> ConturulIncaperii(const API_Guid& guid) { return CitesteConturulExterior(guid); }

// Zones that cannot be read are skipped and a failed listing gives an empty result, so callers
// cannot tell a failure from a story without rooms.
std::vector<IncapereCitita> ListeazaIncaperileEtajului(short etaj) {
    std::vector<IncapereCitita> incaperi;
    std::vector<API_Guid> guiduri;
    if (!citire::ListeazaElementeleDeTip(API_ZoneID, false, {}, guiduri)) return incaperi;
    for (const API_Guid& guid : guiduri) {
        // A zone of another story costs its header only.
        API_Elem_Head antet;
        antet.guid = guid;
        if (api::AntetElement(&antet) != NoError || antet.floorInd != etaj) continue;
        API_Element element;
        element.header.guid = guid;
        if (api::CitesteElementul(&element) != NoError || element.header.floorInd != etaj) continue;
        IncapereCitita incapere;
        incapere.guid = guid;
        incapere.nume = comenzi::Utf8DinUniString(GS::UniString(element.zone.roomName));
        incapere.numar = comenzi::Utf8DinUniString(GS::UniString(element.zone.roomNoStr));
        incapere.manuala = element.zone.manual;
        // RefaIncaperileEtajului makes an automatic room again from this point, so it has to be
        // the reference point the host outlined the room from.
        incapere.punct = element.zone.manual ? element.zone.pos : element.zone.refPos;
        incapere.categorie = element.zone.catInd;
        incapere.etaj = etaj;
        incapere.contur = ConturulIncaperii(guid);
        // The signed area depends on the direction of the corners, hence the absolute value; a
        // room whose outline cannot be had keeps area 0 and stays in the list.
        incapere.arie = incapere.contur.empty() ? 0.0 : std::abs(CalculeazaAriaCuSemn(incapere.contur));
        // The whole record is kept because RefaZona starts from it when it makes the room again
        // after the deletion.
        incapere.element = element;
        incaperi.push_back(std::move(incapere));
    }
    return incaperi;
}

// Fills `incapere` only when exactly one room matches; otherwise it stays untouched and the
// returned sentence says why. Two rooms named „Baie” are refused with a request for a number, and
// that number then finds one of them.
std::string GasesteIncaperea(short etaj, std::string_view text, IncapereCitita& incapere) {
    const std::string cheie = ScoateDiacriticele(text);
    const std::vector<IncapereCitita> incaperi = ListeazaIncaperileEtajului(etaj);
    std::string toate;
    const IncapereCitita* gasita = nullptr;
    int potriviri = 0;
    for (const IncapereCitita& i : incaperi) {
        if (!toate.empty()) toate += ", ";
        toate += comenzi::ArataCaractereleAscunse(i.nume);
        // A room matching by both name and number counts once. Without the check for an empty
        // number, a text of spaces, whose key is empty, would match each room that has none.
        if (ScoateDiacriticele(i.nume) == cheie || (!i.numar.empty() && ScoateDiacriticele(i.numar) == cheie)) {
            if (gasita == nullptr) gasita = &i;
            ++potriviri;
        }
    }
    if (potriviri == 1) {
        // `gasita` points into the local list, so the room is copied out before the list goes
        // away.
        incapere = *gasita;
        return {};
    }
    const std::string pe_etaj = "pe etajul " + std::to_string(etaj);
    if (potriviri > 1)
        return pe_etaj + " sunt " + std::to_string(potriviri) + " încăperi " + setari::CiteazaText(text) +
               ": dă numărul uneia";
    // The list is cut on a whole character, so the message stays valid UTF-8.
    return pe_etaj + " nu e încăperea " + setari::CiteazaText(text) +
           (incaperi.empty() ? std::string(" (nicio încăpere)") : " (sunt: " + platforma::TaieUtf8(toate, 300) + ")");
}

}  // namespace modelare
