/*
 * Holds two lists that live as long as the process: names noted under a key, and deletions noted
 * by type and index. The Noteaza functions append to them, and the questions walk them in the
 * order noted, so the earliest match wins unless a closer one is sought. UitaNumeleCreate has to
 * run between requests, or the notes of one would answer the questions of the next.
 */
#include "setari/atribute/NumeCreate.hpp"

#include <unordered_map>
#include <vector>

#include "json/Utf8DinUniString.hpp"
#include "model/CheiaNumelui.hpp"
#include "model/PotrivesteMasca.hpp"
#include "text/Text.hpp"

namespace setari {

namespace {

// The noted names by key, in the order noted, each kept with its key (CheiaNumelui) beside its own form.
struct NumeNotat {
    GS::UniString nume;
    platforma::TextLat cheie;
};

// Built at the first call and handed out by reference, so all the functions here work on the same
// map.
std::unordered_map<std::int32_t, std::vector<NumeNotat>>& NumeCreateInCerere() {
    static std::unordered_map<std::int32_t, std::vector<NumeNotat>> registru;
    return registru;
}

// The attributes operations of the request delete: by type, index and, for index 0, the exact name.
struct AtributSters {
    std::int32_t tip;
    std::int32_t index;
    GS::UniString nume;
};

std::vector<AtributSters>& AtributeSterseInCerere() {
    static std::vector<AtributSters> sterse;
    return sterse;
}

// Uses find rather than `[]`, so that asking about a key never noted adds no empty entry. The
// pointer holds until the map is cleared, since an unordered_map does not move its elements when
// it grows; pointers to single names do not survive a later note under the same key.
const std::vector<NumeNotat>* Notate(std::int32_t cheie) {
    const auto gasit = NumeCreateInCerere().find(cheie);
    return gasit == NumeCreateInCerere().end() ? nullptr : &gasit->second;
}

}  // namespace

void UitaNumeleCreate() {
    NumeCreateInCerere().clear();
    // Deletions go together with the names: one left behind would make an attribute of the next
    // request count as deleted.
    AtributeSterseInCerere().clear();
}

void NoteazaNumeCreat(std::int32_t cheie, std::string_view nume) {
    GS::UniString text = comenzi::UniStringDinUtf8(nume);
    // Taken before `text` is moved away on the next line.
    platforma::TextLat cheia_numelui = CheiaNumelui(text);
    NumeCreateInCerere()[cheie].push_back({std::move(text), std::move(cheia_numelui)});
}

bool EsteNumeCreat(std::int32_t cheie, std::string_view nume) {
    const std::vector<NumeNotat>* notate = Notate(cheie);
    if (notate == nullptr) return false;
    // The sought name is turned into its key once; the noted ones carry theirs since they were
    // noted.
    const platforma::TextLat cautat = CheiaNumeluiUtf8(nume);
    for (const NumeNotat& notat : *notate)
        if (notat.cheie == cautat) return true;
    return false;
}

// A name noted twice counts twice, so the result is a number of notes, not of distinct names.
std::size_t NumaraNumeCreate(std::int32_t cheie, const GS::UniString& masca) {
    const std::vector<NumeNotat>* notate = Notate(cheie);
    if (notate == nullptr) return 0;
    std::size_t numar = 0;
    for (const NumeNotat& notat : *notate)
        if (PotrivesteMasca(masca, notat.nume)) ++numar;
    return numar;
}

std::string PrimulNumeCreat(std::int32_t cheie, const GS::UniString& masca) {
    const std::vector<NumeNotat>* notate = Notate(cheie);
    if (notate != nullptr)
        for (const NumeNotat& notat : *notate)
            if (PotrivesteMasca(masca, notat.nume)) return comenzi::Utf8DinUniString(notat.nume);
    return "";
}

bool GasesteNumeleCreat(std::int32_t cheie, std::string_view nume, GS::UniString& notat) {
    const std::vector<NumeNotat>* notate = Notate(cheie);
    if (notate == nullptr) return false;
    const GS::UniString cautat = comenzi::UniStringDinUtf8(nume);
    const platforma::TextLat mici = platforma::TransformaInLitereMici(cautat.Unitati());
    const platforma::TextLat cheia = CheiaNumelui(cautat);
    const NumeNotat* gasit = nullptr;
    int rang = 0;  // 3 the same characters, 2 letter case, 1 the key
    for (const NumeNotat& n : *notate) {
        // Tested from the strictest to the loosest, so each name gets the best rank it deserves.
        const int r = n.nume.Unitati() == cautat.Unitati()                              ? 3
                      : platforma::TransformaInLitereMici(n.nume.Unitati()) == mici ? 2
                      : n.cheie == cheia                                              ? 1
                                                                                      : 0;
        // Strictly greater, so among equals the one noted first stays. With "MOBILIER" then
        // "Mobilier" noted, a search for "Mobilier" takes the first at rank 2 and replaces it with
        // the second at rank 3; a search for "mobilier" ranks both 2 and keeps "MOBILIER".
        if (r > rang) gasit = &n, rang = r;
    }
    // Past this point there is a match; on false, `notat` keeps what the caller had in it.
    if (gasit == nullptr) return false;
    notat = gasit->nume;
    return true;
}

// Returns copies, which outlive a later UitaNumeleCreate.
std::vector<GS::UniString> NumeleCreate(std::int32_t cheie, const GS::UniString& masca) {
    std::vector<GS::UniString> nume;
    if (const std::vector<NumeNotat>* notate = Notate(cheie); notate != nullptr)
        for (const NumeNotat& notat : *notate)
            if (PotrivesteMasca(masca, notat.nume)) nume.push_back(notat.nume);
    return nume;
}

void NoteazaAtributSters(std::int32_t tip, std::int32_t index, const GS::UniString& nume) {
    AtributeSterseInCerere().push_back({tip, index, nume});
}

bool EsteAtributSters(std::int32_t tip, std::int32_t index, const GS::UniString& nume) {
    // A nonzero index decides by itself and the name is ignored: (1, 5, "A") noted answers (1, 5,
    // "B"). Index 0 is shared by all attributes not yet made, so there the name must match unit by
    // unit, and "A" does not answer "a".
    for (const AtributSters& s : AtributeSterseInCerere())
        if (s.tip == tip && s.index == index && (index != 0 || s.nume.Unitati() == nume.Unitati())) return true;
    return false;
}

std::string UltimulNumeCreat(std::int32_t cheie) {
    const std::vector<NumeNotat>* notate = Notate(cheie);
    // back() needs a vector that holds something, hence the test for empty beside the one for an
    // absent key.
    return notate == nullptr || notate->empty() ? "" : comenzi::Utf8DinUniString(notate->back().nume);
}

}  // namespace setari
