/*
 * Finds library folders on disk, under the host's installations and beside the open project, and
 * ranks them by how well they fit the parts the project misses. CautaBibliotecileDePeCalculator
 * passes the folders it accepts through AdaugaCandidatul, which merges or drops repeats by the two
 * indexes in CandidatiGasiti. The caller is expected to take out the loaded ones with
 * EsteDejaIncarcata before OrdoneazaCandidatii, because ids are given by place in the sorted list.
 * Until that last step every `id` is empty.
 */
#include "setari/biblioteci/BibliotecileDePeCalculator.hpp"

#include <algorithm>
#include <regex>
#include <string>

#include "Api/ApelBiblioteca.hpp"
#include "fisiere/ProiectulDeschis.hpp"
#include "json/Utf8DinUniString.hpp"
#include "platforma/Cai.hpp"
#include "platforma/Dosare.hpp"

namespace setari {

namespace {

// The names of the folder's subfolders, in the file system's order; none when it cannot be read.
std::vector<platforma::TextLat> AdunaSubdosarele(const platforma::TextLat& dosar) {
    std::vector<platforma::TextLat> subdosare;
    platforma::EnumeraDosarul(dosar, [&](const platforma::Intrare& intrare) {
        if (intrare.dosar) subdosare.push_back(intrare.nume);
        return true;
    });
    return subdosare;
}

// Whether the folder directly holds a file of the extension (lower case): the walk stops at the first one.
bool GasesteExtensia(const platforma::TextLat& dosar, std::u16string_view extensie) {
    bool gasit = false;
    platforma::EnumeraDosarul(dosar, [&](const platforma::Intrare& intrare) {
        if (intrare.dosar) return true;
        // Each file overwrites the flag, so the walk has to end at the first match: one more file
        // of another extension would turn it back to false.
        gasit = platforma::TransformaInLitereMici(platforma::AflaExtensia(intrare.nume)) == extensie;
        return !gasit;
    });
    return gasit;
}

// A folder of library parts: ".gsm" files, or else a library container (".lcf").
bool ArePiese(const platforma::TextLat& dosar) {
    return GasesteExtensia(dosar, u"gsm") || GasesteExtensia(dosar, u"lcf");
}

bool Contine(const platforma::TextLat& text, std::u16string_view parte) {
    return text.find(parte) != platforma::TextLat::npos;
}

// The running host's version, read once for the process.
std::int32_t VersiuneaGazdei() {
    // 0 when the folder's name holds no version; AdaugaCandidatulPentru then skips its test for
    // newer installations.
    static const std::int32_t versiune = VersiuneaDinDosarulProgramului(platforma::AflaDosarulArchicad());
    return versiune;
}

// A path as a key to compare by: every separator one, so that a path the host gives with '/' and one this
// search made with '\' compare as one place.
platforma::TextLat CuSeparatorUnic(platforma::TextLat cale) {
    std::replace(cale.begin(), cale.end(), u'/', u'\\');
    return cale;
}

}  // namespace

std::int32_t VersiuneaDinNume(std::u16string_view nume) {
    static const std::wregex kVersiune(L"(1[3-9]|2[0-9])", std::regex::ECMAScript);
    // The regex works on wchar_t, so the UTF-16 units are copied one by one. The match keeps
    // iterators into this copy, which must live as long as `gasit`.
    const std::wstring text(nume.begin(), nume.end());
    std::wsmatch gasit;
    if (!std::regex_search(text, gasit, kVersiune)) return 0;
    const std::wstring cifre = gasit[1].str();
    // The pattern lets through exactly two digits, so no other length is handled: "27" gives 2 *
    // 10 + 7 = 27, while a name with only "12" has already returned 0.
    return (cifre[0] - L'0') * 10 + (cifre[1] - L'0');
}

std::int32_t VersiuneaDinDosarulProgramului(std::u16string_view dosar) {
    // Final separators are cut first so that the last name is the folder's own:
    // "C:\Apps2019\Archicad 27\" gives 27, not the 20 that "2019" would give.
    return VersiuneaDinNume(platforma::AflaNumeleFisierului(platforma::TaieSeparatoriiFinali(dosar)));
}

// Both indexes map a lower-case key to a place in `lista_`. Entries are changed in place or
// appended, never removed here, so a stored place stays valid. With a host of 27, a library of
// installation 28 is dropped; a version of 0 on either side lets it through.
void AdaugaCandidatulPentru(std::int32_t versiune_gazda, CandidatiGasiti& gasiti, const platforma::TextLat& dosar,
                            std::u16string_view nume, bool migrare, const std::string& unde,
                            std::int32_t versiune_instalare) {
    // Libraries of a newer installation than the running host are never proposed.
    if (versiune_gazda > 0 && versiune_gazda < versiune_instalare) return;
    platforma::TextLat cheie_dosar = platforma::TransformaInLitereMici(dosar);
    platforma::TextLat cheie_nume = platforma::TransformaInLitereMici(platforma::TextLat(nume));
    const auto dupa_dosar = gasiti.dupa_dosar_.find(cheie_dosar);
    const auto dupa_nume = gasiti.dupa_nume_.find(cheie_nume);
    const bool dosar_listat = dupa_dosar != gasiti.dupa_dosar_.end();
    const bool nume_listat = dupa_nume != gasiti.dupa_nume_.end();
    // The first one met in the order found decides: the same folder before, or at, the same name drops it.
    if (dosar_listat && (!nume_listat || dupa_dosar->second <= dupa_nume->second)) return;
    if (nume_listat) {
        const std::size_t loc = dupa_nume->second;
        CandidatBiblioteca& candidat = gasiti.lista_[loc];
        // Only a strictly newer installation takes the entry over. The same library name found
        // under installations 26 and then 27 leaves one entry that points to the folder of 27; met
        // the other way round, the second changes nothing. The entry keeps its place and its name
        // either way.
        if (candidat.versiune_instalare < versiune_instalare) {
            // The replaced folder must no longer count as listed. Its key is erased only if it
            // points to this entry, since the same folder may be indexed for another one.
            if (const auto vechi = gasiti.dupa_dosar_.find(platforma::TransformaInLitereMici(candidat.dosar));
                vechi != gasiti.dupa_dosar_.end() && vechi->second == loc)
                gasiti.dupa_dosar_.erase(vechi);
            // emplace leaves an existing key as it is: a folder already listed at a later place
            // keeps pointing there.
            gasiti.dupa_dosar_.emplace(std::move(cheie_dosar), loc);
            candidat.dosar = dosar;
            candidat.unde = unde;
            candidat.versiune_instalare = versiune_instalare;
        }
        return;
    }
    // Here neither the folder nor the name is listed, so both insertions below succeed. The size
    // before the push is the new entry's place.
    const std::size_t loc = gasiti.lista_.size();
    gasiti.lista_.push_back({"", platforma::Utf8DinUtf16(nume), dosar, VersiuneaDinNume(nume), migrare, unde,
                             versiune_instalare});
    gasiti.dupa_dosar_.emplace(std::move(cheie_dosar), loc);
    gasiti.dupa_nume_.emplace(std::move(cheie_nume), loc);
}

void AdaugaCandidatul(CandidatiGasiti& gasiti, const platforma::TextLat& dosar, std::u16string_view nume,
                      bool migrare, const std::string& unde, std::int32_t versiune_instalare) {
    // Only this form depends on the machine; the one it calls takes the host's version as a
    // parameter.
    AdaugaCandidatulPentru(VersiuneaGazdei(), gasiti, dosar, nume, migrare, unde, versiune_instalare);
}

// Installations are searched first, then the project's surroundings, and that order matters: the
// merge favours what was met earlier.
std::vector<CandidatBiblioteca> CautaBibliotecileDePeCalculator() {
    CandidatiGasiti lista;
    // The two spellings of the base folder are one folder on Windows: the second finds the same folders again,
    // which the folder test drops.
    for (const platforma::TextLat& baza : platforma::ListeazaDosareleArchicad()) {
        for (const platforma::TextLat& instalare : AdunaSubdosarele(baza)) {
            const std::string unde = platforma::Utf8DinUtf16(instalare) + " (instalat)";
            // An installation folder without a version in its name gives 0, and its libraries are
            // then never dropped as too new.
            const std::int32_t versiune = VersiuneaDinNume(instalare);
            const platforma::TextLat dosar_instalare = platforma::UnesteCai(baza, instalare);
            for (const platforma::TextLat& sub : AdunaSubdosarele(dosar_instalare)) {
                const platforma::TextLat litere_mici = platforma::TransformaInLitereMici(sub);
                const platforma::TextLat dosar_sub = platforma::UnesteCai(dosar_instalare, sub);
                // Tested before "library", so a name that holds both words is treated as a
                // migration folder, whose subfolders are each one library. Under an installation
                // the name alone decides; the files inside are not looked at.
                if (Contine(litere_mici, u"migration")) {
                    for (const platforma::TextLat& veche : AdunaSubdosarele(dosar_sub))
                        AdaugaCandidatul(lista, platforma::UnesteCai(dosar_sub, veche), veche, true, unde, versiune);
                } else if (Contine(litere_mici, u"library")) {
                    AdaugaCandidatul(lista, dosar_sub, sub, false, unde, versiune);
                }
            }
        }
    }
    const platforma::TextLat proiect = platforma::Utf16DinUtf8(fisiere::CitesteCaleaProiectului());
    const platforma::TextLat langa = proiect.empty() ? platforma::TextLat() : platforma::AflaDosarulParinte(proiect);
    // Without a project path there is nothing beside it to search, and the installations'
    // libraries are the whole result. `Ia` can be called only on an rvalue, hence the move.
    if (langa.empty()) return std::move(lista).Ia();
    for (const platforma::TextLat& s : AdunaSubdosarele(langa)) {
        const platforma::TextLat dosar_s = platforma::UnesteCai(langa, s);
        // Installation version 0 can never replace an entry, so a folder here whose name is
        // already listed adds nothing.
        if (ArePiese(dosar_s)) AdaugaCandidatul(lista, dosar_s, s, false, "lângă proiect", 0);
        // The second level is searched whether or not the first holds parts. Its name is joined
        // with the parent's, which keeps "A\Parts" and "B\Parts" apart in the name index.
        for (const platforma::TextLat& t : AdunaSubdosarele(dosar_s)) {
            const platforma::TextLat dosar_t = platforma::UnesteCai(dosar_s, t);
            if (ArePiese(dosar_t)) AdaugaCandidatul(lista, dosar_t, platforma::UnesteCai(s, t), false, "lângă proiect", 0);
        }
    }
    return std::move(lista).Ia();
}

bool EsteDejaIncarcata(const std::vector<API_LibraryInfo>& incarcate, const CandidatBiblioteca& candidat) {
    const platforma::TextLat dosar = CuSeparatorUnic(candidat.dosar);
    // The closing separator keeps the match to whole folder names: "c:\lib\" is no prefix of
    // "c:\library\x".
    const platforma::TextLat prefix =
        platforma::TransformaInLitereMici(platforma::TaieSeparatoriiFinali(dosar)) + u"\\";
    for (const API_LibraryInfo& biblioteca : incarcate) {
        GS::UniString text;
        // A loaded library whose location gives no path cannot be compared and is passed over.
        if (api::CaleaLocatiei(&biblioteca.location, &text) != NoError) continue;
        const platforma::TextLat cale = CuSeparatorUnic(platforma::Utf16DinUtf8(comenzi::Utf8DinUniString(text)));
        if (platforma::ComparaFaraMajuscule(cale, dosar) || platforma::TransformaInLitereMici(cale).starts_with(prefix))
            return true;
    }
    return false;
}

// The bonuses form bands, as versions stay at 29 or below. The base and the migration bonus reach
// at most 20 * 29 + 29 + 5 = 614, so a library beside the project outranks an installed one, and
// one whose version is missed outranks both. Version 27 from installation 27 with 4 missing names
// scores 567 + 100040 = 100607; version 26 beside the project, with none missing, scores 50520.
std::int32_t ScorulCandidatului(const VersiuniLipsa& versiuni, const CandidatBiblioteca& candidat) {
    std::int32_t scor = 20 * candidat.versiune_din_nume + candidat.versiune_instalare;
    if (const auto gasit = versiuni.find(candidat.versiune_din_nume); gasit != versiuni.end())
        scor += 100000 + 10 * gasit->second;
    if (candidat.migrare) scor += 5;
    // The place is recognised by the text of `unde`, so rewording "lângă proiect" in the search
    // would change the ranking.
    if (candidat.unde.find("proiect") != std::string::npos) scor += 50000;
    return scor;
}

void OrdoneazaCandidatii(std::vector<CandidatBiblioteca>& lista, const VersiuniLipsa& versiuni) {
    // The comparison must stay strict: with >= equal scores would break the ordering
    // std::stable_sort requires.
    std::stable_sort(lista.begin(), lista.end(), [&](const CandidatBiblioteca& a, const CandidatBiblioteca& b) {
        return ScorulCandidatului(versiuni, a) > ScorulCandidatului(versiuni, b);
    });
    for (std::size_t i = 0; i < lista.size(); ++i) lista[i].id = "b" + std::to_string(i + 1);
}

std::string NumeleTipuluiDeBiblioteca(std::int32_t tip) {
    switch (tip) {
        case 0: return "nedefinita";
        case 1: return "locala";
        case 2: return "web";
        case 3: return "inclusa in Archicad";
        case 4: return "inglobata in proiect";
        case 5: return "alt obiect";
        case 6: return "obiect web";
        default: return "server (Teamwork)";
    }
}

}  // namespace setari
