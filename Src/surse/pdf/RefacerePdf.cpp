#include "surse/pdf/RefacerePdf.hpp"

#include "surse/Surse.hpp"

namespace surse {

std::map<std::string, RefacerePdf>& RefacerilePdf() {
    static std::map<std::string, RefacerePdf> refaceri;
    return refaceri;
}

void UitaRefacerilePdf() { RefacerilePdf().clear(); }

std::string CodSemnat(GSErrCode cod) { return std::to_string(static_cast<std::int32_t>(cod)); }

}  // namespace surse
