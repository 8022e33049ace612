#pragma once
// The two jobs of a PDF redraw around its drawing: the story's own elements moved onto a hidden layer before the
// drawing, and the redraw taken away again, the moved elements given back their layers. Main thread.
#include <cstdint>
#include <string>

#include "Api/Elemente.hpp"
#include "surse/pdf/RefacerePdf.hpp"

namespace surse {

// The kinds the hiding moves, by the host's numbers, in this order.
inline constexpr int kTipuriAscunsePdf[] = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16,
                                            17, 18, 19, 20, 21, 22, 23, 24, 31, 37, 43, 44, 45, 47, 51};
// The kinds a redraw draws, in the order its deletion by layer takes them.
inline constexpr API_ElemTypeID kTipuriDesenatePdf[] = {API_LineID,   API_PolyLineID, API_CircleID,
                                                        API_ArcID,    API_HatchID,    API_TextID};

// Switches the host's group suspension to `dorita` when it is not so already.
void SuspendaGrupurile(bool dorita);

// The body of the hiding step of the code `cod`, which has no parking yet: every element of the user's on the story
// (standing at `etaj.index` now), of the kinds the hiding moves, onto the layer named `strat` (found by its exact
// name, the last of several, or made), which is hidden at the end. The user's are judged by where each stands: never
// one on a hiding layer (StraturileParcarilor), a drawn kind on a redraw's layer ("KERVO-PDF ..."), or one a redraw of
// this session made. The parking, kept in the project in the same step, names the story by id and name and the layers
// by GUID, lists each element the host was read back to have moved, and counts the others as refused. "" when it ran
// (the host's refusals are counted, not failed), else why the layer could not be made or the parking not kept: the
// step must then fail, so that nothing stays parked.
std::string AscundeEtajulPdf(const EtajPdf& etaj, const std::string& strat, const std::string& cod);

// The deletion: {"sterse", "puse_inapoi_pe_straturile_lor", "raman_pe_stratul_ascuns" when the code's story was
// parked} as JSON text, or comenzi::Eroare.
std::string StergeRefacereaPdf(const std::string& cod);

}  // namespace surse
