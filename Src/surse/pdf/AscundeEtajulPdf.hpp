#pragma once
// The two jobs of a PDF redraw around its drawing: the story's own elements moved onto a hidden layer before the
// drawing, and the redraw taken away again, the moved elements given back their layers. Main thread.
#include <cstdint>
#include <string>
#include <vector>

#include "Api/Elemente.hpp"
#include "surse/pdf/RefacerePdf.hpp"

namespace surse {

// The kinds the hiding moves, by the host's numbers, in this order.
inline constexpr int kTipuriAscunsePdf[] = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16,
                                            17, 18, 19, 20, 21, 22, 23, 24, 31, 37, 43, 44, 45, 47, 51};

// Switches the host's group suspension to `dorita` when it is not so already.
void SuspendaGrupurile(bool dorita);

// The body of the hiding step: every element of the story, of the kinds the hiding moves, onto the layer named
// `strat` (found by its exact name, the last of several, or made), which is hidden at the end; each move noted in
// the record. "" when it ran (the host's refusals are counted, not failed), else why the layer could not be made.
std::string AscundeEtajulPdf(short etaj, const std::string& strat, RefacerePdf& refacere);

// The deletion: {"sterse", "puse_inapoi_pe_straturile_lor"} as JSON text, or comenzi::Eroare.
std::string StergeRefacereaPdf(const std::string& cod);

// The body of the deletion's step: the listed elements deleted, then the record's moved elements given back
// their layers (each counted in `puse_inapoi`). The deletion's code, 0 when there was none to delete.
GSErrCode StergeElementelePdf(const std::vector<API_Guid>& guiduri, const RefacerePdf* refacere,
                              std::int32_t& puse_inapoi);

}  // namespace surse
