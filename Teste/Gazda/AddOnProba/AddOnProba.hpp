#pragma once
// A tiny add-on for the stand-in host's tests: one menu, one service and one project-event handler,
// reached only through the host API layer, as a real add-on is. Linked into the test program (loaded
// in-process) and built as the file addon-proba.so for runs of the host program.
//
// Its menu rows: 1 asks an alert with "Da" / "Nu"; 2 asks the host to call its service from the loop;
// 3 changes row 3's text; 4 reads the stories; 5 shows its modal dialog (kDialog: buttons 1 "OK" and
// 2 "Renunta", a text field 3 of 5 characters, a masked field 4, a static text 5). "OK" writes the field's
// text into item 5 and closes with accept when the masked field is not empty. Each writes a log line
// beginning "proba: ".
#include <functional>
#include <string>
#include <vector>

#include "Api/Evenimente.hpp"
#include "Api/Intrari.hpp"
#include "Api/Servicii.hpp"

namespace proba {

inline constexpr short kMeniu = 32500;
inline constexpr GSType kServiciu = CodSelector("PRBA");
inline constexpr int kVersiune = 1;
inline constexpr API_ModulID kModul{0x50524F42u, 7u};
inline constexpr char kRandulSchimbat[] = "Rândul trei, schimbat";
inline constexpr short kDialog = 32600;

// How the next load behaves; a test sets it before loading.
struct Setari {
    API_AddonType tip = APIAddon_Normal;
    int masca = APINotify_New | APINotify_NewAndReset | APINotify_Open | APINotify_Close | APINotify_Quit;
};

// What the add-on saw in this process.
struct Observatii {
    API_ServerInfo gazda;              // as CheckEnvironment got it
    std::vector<std::string> intrari;  // the entry points called, in order
    std::vector<int> evenimente;       // the project events received
    int servicii = 0;                  // calls of the service
};

Setari& SetarileProbei();
Observatii& ObservatiileProbei();
// Back to the defaults, hooks removed.
void ReseteazaProba();

// Hooks a test may set in place of the default behaviour of a menu row or of the service.
std::function<GSErrCode(short rand)>& LaMeniu();
std::function<GSErrCode()>& LaServiciu();

GSErrCode GetExportedFuncAddrs(IntrariAddOn* intrari);
GSErrCode SetImportedFuncAddrs(const TabelFunctiiGazda* tabel, API_Token jeton);

}  // namespace proba
