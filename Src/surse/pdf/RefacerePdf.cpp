#include "surse/pdf/RefacerePdf.hpp"

#include <algorithm>

#include "surse/Surse.hpp"

namespace surse {

std::map<std::string, RefacerePdf>& RefacerilePdf() {
    static std::map<std::string, RefacerePdf> refaceri;
    return refaceri;
}

void UitaRefacerilePdf() { RefacerilePdf().clear(); }

std::vector<API_Guid> ElementeleFacute(const RefacerePdf& refacere) {
    std::vector<API_Guid> facute = refacere.create_inainte;
    for (const auto& [lot, ale_lotului] : refacere.loturi_facute) facute.insert(facute.end(), ale_lotului.begin(), ale_lotului.end());
    return facute;
}

bool EsteCodDeRefacere(std::string_view cod) {
    if (cod.empty() || cod.size() > kMaximCodRefacere) return false;
    return std::all_of(cod.begin(), cod.end(), [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' || c == '_' ||
               c == '-';
    });
}

bool EsteStratulAscunsAlCodului(std::string_view nume, const std::string& cod) {
    const std::string ascuns = StratulAscunsPdf(cod);
    const std::size_t inceput = modelare::kPrefixStraturiPdf.size();
    return nume.size() == ascuns.size() && modelare::IncepeStratulCu(nume, modelare::kPrefixStraturiPdf) &&
           nume.substr(inceput, cod.size()) == cod && modelare::EsteNumeDeStratAscuns(nume);
}

std::string ParcareNecitita(const std::string& cod) {
    return "elementele parcate de desenul din PDF " + cod + " nu se pot citi din proiect";
}

std::string CodSemnat(GSErrCode cod) { return std::to_string(static_cast<std::int32_t>(cod)); }

}  // namespace surse
