#pragma once
// The state of the PDF redraws: one record per redraw code, kept across the batches of a redraw and forgotten
// when the project changes. Main thread only.
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "Api/Elemente.hpp"
#include "model/NumeleStraturilorPdf.hpp"

namespace surse {

// A redraw's code names its layers and undo steps and is how it is deleted: 1 to kMaximCodRefacere bytes of
// letters A-Z and a-z, digits, ".", "_" and "-" wherever it is given, so that nothing is drawn under a code the
// deletion would not take, and, with no space in it, "KERVO-PDF <cod> - " begins one code's layers only.
inline constexpr std::size_t kMaximCodRefacere = 20;
inline constexpr std::string_view kCodRefacereGresit =
    "`cod` = codul refacerii, 1–20 octeți: litere, cifre, „.”, „_” și „-”";
// Whether the text is such a code.
bool EsteCodDeRefacere(std::string_view cod);

// One category as the batch sends it, {id, strat, culoare, grosime_mm, intrerupta}.
struct CategorieCerutaPdf {
    std::int32_t id = 0;
    std::string strat;  // cut at kMaximNumeStrat bytes
    std::string culoare = "#000000";
    double grosime_mm = 0.0;  // held to 0..5
    bool intrerupta = false;
};

// One drawing category: the layer its elements go on, its pen and line type, and what the batch asked. A later batch
// that sends the same id replaces all of it. The layer and the dashed line type are named by their GUIDs, since a
// deleted attribute's index is given to the next one made: each batch finds them again by GUID (StraturileParcarilor),
// and one gone is made again from `ceruta`.
struct CategoriePdf {
    CategorieCerutaPdf ceruta;
    std::int32_t strat = 1;  // the layer's index, as this batch found it
    API_Guid strat_guid;
    std::string strat_nume;  // UTF-8, as the layer was named when found or made
    short creion = 1;
    std::int32_t tip_linie = 1;  // the line type's index, as this batch found it
    API_Guid linie_guid;         // the dashed line type's; null for the solid line, the first
};

// A story as a redraw names it: the host's id and the name it had, which find it wherever its index has moved since
// (another name at that id is another story), and its index as last found.
struct EtajPdf {
    short index = 0;
    short id = 0;  // 0 when the host gave no stories: the index alone then
    std::string nume;
};

// The story as it stands now: true with `etaj.index` set, false when no story has its id and name.
bool GasesteEtajulPdf(EtajPdf& etaj);
// The story as a sentence names it: "etajul <index> „<nume>”", where it stands now, else as it was recorded.
std::string NumeleEtajuluiPdf(EtajPdf etaj);

// A redraw as this session drew it. What it holds of the user's (the story it parked, where each element goes back)
// is the project's parking alone, so that Undo, Redo and a reopen change it with the project.
struct RefacerePdf {
    std::string propunere;      // the approved proposal's id
    EtajPdf etaj;               // the story everything is drawn on: its index found again by each batch
    std::int32_t loturi = 0;    // the batch count last given, 0 while none
    std::map<std::int32_t, CategoriePdf> categorii;
    // Categories asked by batches whose step drew nothing and went with its layers, and those whose layer is gone
    // since: made with the next batch's.
    std::map<std::int32_t, CategorieCerutaPdf> categorii_amanate;
    // Each batch done, with the elements its step made: one that made some, none of which stands any more (its step
    // undone), is done no longer.
    std::map<std::int32_t, std::vector<API_Guid>> loturi_facute;
    std::vector<API_Guid> create_inainte;  // what the code's earlier approvals made, for its deletion
    std::string cod;
};

// Every element the redraw made: its earlier approvals', then its batches', by batch number.
std::vector<API_Guid> ElementeleFacute(const RefacerePdf& refacere);

// Whether the layer is one of that code's: "KERVO-PDF <cod> - ...", the fixed words compared as IncepeStratulCu
// compares them (any ASCII letter case, a look-alike spelling), the code byte for byte, so that codes that differ in
// letter case are different redraws. The hiding and the deletion know a code's layers by this one test.
bool EsteStratulCodului(std::string_view nume, const std::string& cod);

// The one name of the redraw's hiding layer among its own: "KERVO-PDF <cod> - ascuns". A deletion by layer never
// takes it, and no category may make it.
inline std::string StratulAscunsPdf(const std::string& cod) { return "KERVO-PDF " + cod + " - ascuns"; }
// Whether the layer is that code's hiding layer: the fixed words in any ASCII letter case (the host's layer names are
// one name in any letter case, and a file or the user may have given the layer another case since), the code byte
// for byte, so that one code's hiding layer is never another's.
bool EsteStratulAscunsAlCodului(std::string_view nume, const std::string& cod);

// The start of the sentences that tell a parking the project holds for the code but which does not read.
std::string ParcareNecitita(const std::string& cod);

// Every redraw by its code (compared byte for byte).
std::map<std::string, RefacerePdf>& RefacerilePdf();

// The host's code as the messages write it: a signed decimal, so codes from 0x80000000 up are negative.
std::string CodSemnat(GSErrCode cod);

}  // namespace surse
