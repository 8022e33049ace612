#pragma once
// The two jobs of a PDF redraw around its drawing: the story's own elements moved onto a hidden layer before the
// drawing, and the redraw taken away again, the moved elements given back their layers. Main thread.
#include <cstdint>
#include <set>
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
// the record, and the parking kept in the project. "" when it ran (the host's refusals are counted, not failed), else
// why the layer could not be made or the parking not kept: the step must then fail, so that nothing stays parked.
std::string AscundeEtajulPdf(short etaj, const std::string& strat, RefacerePdf& refacere);

// The deletion: {"sterse", "puse_inapoi_pe_straturile_lor", "raman_pe_stratul_ascuns" when the code's story was
// parked} as JSON text, or comenzi::Eroare.
std::string StergeRefacereaPdf(const std::string& cod);

// What the deletion's step gives back, and the parking it removes.
struct PunereInapoiPdf {
    const std::vector<MutarePdf>* mutari = nullptr;  // the moves to take back, none when null
    // Only the elements now on one of these layers go back (null: wherever each is); each only to a layer of
    // `existente` (null: any).
    const std::set<std::int32_t>* de_pe = nullptr;
    const std::set<std::int32_t>* existente = nullptr;
    // The layers whose elements the reply counts apart: an element left parked anywhere else is counted here.
    const std::set<std::int32_t>* numarate = nullptr;
    const API_Guid* parcare = nullptr;  // the project's parking removed in the step, none when null
    std::int32_t puse_inapoi = 0;
    std::int32_t ramase_in_afara = 0;
};

// The body of the deletion's step: the listed elements deleted, then the moved elements given back their layers
// (each counted in `puse_inapoi`), then the parking removed. The host's first refusal of the deletion or of the
// parking's removal (the step then fails whole), 0 otherwise.
GSErrCode StergeElementelePdf(const std::vector<API_Guid>& guiduri, PunereInapoiPdf& inapoi);

}  // namespace surse
