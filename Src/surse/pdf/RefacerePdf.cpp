/*
 * Holds the session's redraw records and answers the questions shared by drawing, hiding and
 * deletion: which codes are valid, which layers belong to a code, where a recorded story stands
 * now. The records live in one static map that callers change directly through RefacerilePdf. The
 * layer tests work on names alone and need no record, so they also serve a code this session never
 * drew.
 */
#include "surse/pdf/RefacerePdf.hpp"

#include <algorithm>
#include <optional>

#include "setari/CiteazaText.hpp"
#include "setari/EtajeleProiectului.hpp"
#include "surse/Surse.hpp"

namespace surse {

std::map<std::string, RefacerePdf>& RefacerilePdf() {
    static std::map<std::string, RefacerePdf> refaceri;
    return refaceri;
}

// Every pointer or reference to a record taken before this call is dead after it.
void UitaRefacerilePdf() { RefacerilePdf().clear(); }

// Some of these may be gone by now, undone or deleted by the user: the deletion asks the host
// about each before using it.
std::vector<API_Guid> ElementeleFacute(const RefacerePdf& refacere) {
    std::vector<API_Guid> facute = refacere.create_inainte;
    for (const auto& [lot, ale_lotului] : refacere.loturi_facute) facute.insert(facute.end(), ale_lotului.begin(), ale_lotului.end());
    return facute;
}

bool EsteCodDeRefacere(std::string_view cod) {
    if (cod.empty() || cod.size() > kMaximCodRefacere) return false;
    // The ranges are spelled out, so the locale has no say, and each byte of a letter such as "ș"
    // is refused.
    return std::all_of(cod.begin(), cod.end(), [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' || c == '_' ||
               c == '-';
    });
}

bool EsteStratulCodului(std::string_view nume, const std::string& cod) {
    if (!modelare::IncepeStratulCu(nume, modelare::kPrefixStraturiPdf)) return false;
    // The code follows the prefix's word, however its letters were spelled: after the first space past it.
    const std::size_t cuvant = nume.find_first_not_of(' ');
    const std::size_t spatiu = cuvant == std::string_view::npos ? cuvant : nume.find(' ', cuvant);
    if (spatiu == std::string_view::npos) return false;
    const std::string_view rest = nume.substr(spatiu + 1);
    // The separator must follow the code at once: for R-1, "KERVO-PDF R-1 - axe" leaves " - axe"
    // and passes, while "KERVO-PDF R-12 - axe" leaves "2 - axe" and fails.
    return rest.starts_with(cod) && modelare::IncepeStratulCu(rest.substr(cod.size()), " - ");
}

bool EsteStratulAscunsAlCodului(std::string_view nume, const std::string& cod) {
    const std::string ascuns = StratulAscunsPdf(cod);
    const std::size_t inceput = modelare::kPrefixStraturiPdf.size();
    // With the lengths equal, the code can be compared at its fixed place: a layer of r-1 is as
    // long as one of R-1 but fails on that comparison.
    return nume.size() == ascuns.size() && modelare::IncepeStratulCu(nume, modelare::kPrefixStraturiPdf) &&
           nume.substr(inceput, cod.size()) == cod && modelare::EsteNumeDeStratAscuns(nume);
}

bool GasesteEtajulPdf(EtajPdf& etaj) {
    // Without an id there is nothing to search by: the recorded index stands, and that counts as
    // found.
    if (etaj.id == 0) return true;
    const std::optional<short> index = setari::IndexulEtajului(setari::EtajeleProiectului(nullptr), etaj.id, etaj.nume);
    // When the story is not found the old index stays, which NumeleEtajuluiPdf relies on to name
    // it as recorded.
    if (index) etaj.index = *index;
    return index.has_value();
}

// Takes its own copy, so the caller's record keeps its index and name.
std::string NumeleEtajuluiPdf(EtajPdf etaj) {
    if (etaj.id != 0) {
        static_cast<void>(GasesteEtajulPdf(etaj));  // where it stands now, else as it was recorded
    } else {
        // With no id (a parking of an earlier format): the story at its index now.
        for (const setari::EtajCitit& citit : setari::EtajeleProiectului(nullptr))
            if (citit.index == etaj.index) etaj.nume = citit.nume;
    }
    std::string text = "etajul " + std::to_string(etaj.index);
    if (!etaj.nume.empty()) text += " " + setari::CiteazaNumele(etaj.nume);
    return text;
}

// Ends without a full stop, since the caller adds what follows from it, as StergeRefacereaPdf
// does.
std::string ParcareNecitita(const std::string& cod) {
    return "elementele parcate de desenul din PDF " + cod + " nu se pot citi din proiect";
}

std::string CodSemnat(GSErrCode cod) { return std::to_string(static_cast<std::int32_t>(cod)); }

}  // namespace surse
