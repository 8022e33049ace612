#pragma once
// The one list of host operations. From it come the table the host hands to the add-on (TabelFunctiiGazda),
// the add-on's call wrappers (Apel.hpp) and the stand-in host's registration.
//
// Each entry: X(name, selector code or "", threads, signature without the add-on's token). The token
// goes first to every operation; "OricareFir" marks the few operations the host allows off its main
// thread.
#include <array>
#include <cstddef>
#include <cstdint>

#include "Dialog.hpp"
#include "Etaje.hpp"
#include "Elemente.hpp"
#include "Evenimente.hpp"
#include "Ferestre.hpp"
#include "GS/HashTable.hpp"
#include "GS/UniString.hpp"
#include "InfoProiect.hpp"
#include "Js.hpp"
#include "Legaturi.hpp"
#include "Meniu.hpp"
#include "Palete.hpp"
#include "Proiect.hpp"
#include "Selectie.hpp"
#include "Resurse.hpp"
#include "Servicii.hpp"
#include "Tipuri.hpp"
#include "Unelte.hpp"
#include "UndoPas.hpp"

#define KERVO_OPERATII(X)                                                                                       \
    /* host memory blocks */                                                                                   \
    X(AlocaManer, "", OricareFir, GSErrCode(std::size_t marime, GSHandle* maner))                              \
    X(ElibereazaManer, "", OricareFir, GSErrCode(GSHandle maner))                                              \
    /* menus, services and notifications */                                                                    \
    X(InregistreazaMeniul, "", FirPrincipal, GSErrCode(short resursa, short resursa_indemn, int pozitie, int fanioane)) \
    X(InstaleazaTratareaMeniului, "", FirPrincipal, GSErrCode(short resursa, APIMenuCommandProc* tratare))     \
    X(SchimbaTextulRandului, "SMIT", FirPrincipal, GSErrCode(const API_MenuItemRef* rand, const GS::UniString* text)) \
    X(InregistreazaServiciul, "", FirPrincipal, GSErrCode(GSType cod, int versiune))                           \
    X(InstaleazaTratareaServiciului, "", FirPrincipal, GSErrCode(GSType cod, int versiune, APIModulCommandProc* tratare)) \
    X(PrindeEvenimenteleProiectului, "", FirPrincipal, GSErrCode(int masca, APIProjectEventHandlerProc* tratare)) \
    X(PastreazaInMemorie, "", FirPrincipal, GSErrCode(bool pastreaza))                                         \
    /* asks the host to call an add-on's service from its event loop, after the current handler returns */    \
    X(CheamaServiciulDinBucla, "", OricareFir,                                                                  \
      GSErrCode(const API_ModulID* modul, GSType cod, int versiune, GSHandle parametri, bool tacut))           \
    /* the project and the application */                                                                     \
    X(InformatiiProiect, "PROJ", FirPrincipal, GSErrCode(API_ProjectInfo* info))                               \
    X(InformatiiAplicatie, "APPL", FirPrincipal, GSErrCode(API_ServerApplicationInfo* info))                   \
    /* stories */                                                                                              \
    X(CitesteSetarileEtajelor, "GSTO", FirPrincipal, GSErrCode(API_StoryInfo* info))                           \
    X(ComandaEtajului, "CSTO", FirPrincipal, GSErrCode(const API_StoryCmdType* comanda))                       \
    /* elements: the header by GUID, and every element of one type in the current database */                \
    X(AntetElement, "", FirPrincipal, GSErrCode(API_Elem_Head* antet))                                         \
    X(ListaElementelor, "", FirPrincipal, GSErrCode(API_ElemTypeID tip, GSHandle* lista, std::int32_t* numar)) \
    /* the selection and its change notification */                                                          \
    X(CitesteSelectia, "", FirPrincipal, GSErrCode(API_SelectionInfo* info, bool doar_editabile, bool cu_marchiza)) \
    X(NeigDinAntet, "", FirPrincipal, GSErrCode(API_Neig* neig, const API_Elem_Head* antet))                  \
    X(DeselecteazaTot, "", FirPrincipal, GSErrCode())                                                          \
    X(Selecteaza, "", FirPrincipal, GSErrCode(const API_Neig* lista, std::int32_t numar, bool adauga))        \
    X(PrindeSchimbareaSelectiei, "", FirPrincipal, GSErrCode(APISelectionChangeHandlerProc* tratare))         \
    /* element highlighting: a new table replaces the one shown */                                           \
    X(SeteazaEvidentierea, "", FirPrincipal,                                                                   \
      GSErrCode(const GS::HashTable<API_Guid, API_RGBAColor>* tabel, const bool* sarma_3d,                     \
                const API_RGBAColor* culoare_rest))                                                            \
    X(StergeEvidentierea, "", FirPrincipal, GSErrCode())                                                       \
    /* windows, the database in front, zoom */                                                               \
    X(FereastraCurenta, "GWIN", FirPrincipal, GSErrCode(API_WindowInfo* info))                                 \
    X(SchimbaFereastra, "CHWD", FirPrincipal, GSErrCode(const API_WindowInfo* info))                           \
    X(BazaCurenta, "GDAT", FirPrincipal, GSErrCode(API_DatabaseInfo* info))                                    \
    X(ZoomLaElemente, "ZTEL", FirPrincipal, GSErrCode(const API_Guid* lista, std::int32_t numar))              \
    /* the toolbox; the settings dialog returns when the user closed it */                                   \
    X(ActiveazaUnealta, "STBX", FirPrincipal, GSErrCode(const API_ToolBoxItem* unealta))                       \
    X(DialogulSetarilorUneltei, "SETD", FirPrincipal, GSErrCode(const API_ToolBoxItem* unealta))               \
    /* undo steps */                                                                                           \
    X(RuleazaPasAnulabil, "", FirPrincipal, GSErrCode(const GS::UniString* nume, APIUndoBodyProc* corp, void* date)) \
    /* Project Info rows; creating and changing one are model changes */                                    \
    X(CitesteRandurileInfo, "GATS", FirPrincipal, GSErrCode(API_FelRanduriInfo fel, API_RanduriInfo* randuri)) \
    X(CreeazaRindInfo, "CAAT", FirPrincipal, GSErrCode(const API_Guid* guid, const GS::UniString* eticheta))   \
    X(SchimbaRindInfo, "SAAT", FirPrincipal, GSErrCode(const GS::UniString* cheie, const GS::UniString* valoare)) \
    /* project files and hotlinked modules */                                                                \
    X(DeschideFisierul, "OPEN", FirPrincipal, GSErrCode(const API_FileOpenPars* parametri))                  \
    X(InformatiiSursaLegata, "GHSI", FirPrincipal, GSErrCode(API_HotlinkNode* nod))                          \
    X(CreeazaNodLegat, "CHLN", FirPrincipal, GSErrCode(API_HotlinkNode* nod))                                \
    X(CreeazaModululLegat, "", FirPrincipal, GSErrCode(API_HotlinkType* modul))                              \
    /* the dialog library */                                                                                   \
    /* modal dialogs: made from a module's DLG resource; run until the add-on asks to close; destroyed */   \
    X(DGCreeazaDialogul, "", FirPrincipal, GSErrCode(const ResurseModul* modul, short resursa, short* dialog)) \
    X(DGSeteazaTitlul, "", FirPrincipal, GSErrCode(short dialog, const GS::UniString* titlu))                 \
    X(DGSeteazaTextul, "", FirPrincipal, GSErrCode(short dialog, short element, const GS::UniString* text))   \
    X(DGCitesteTextul, "", FirPrincipal, GSErrCode(short dialog, short element, GS::UniString* text))         \
    X(DGRuleazaModal, "", FirPrincipal, GSErrCode(short dialog, const DGTratareDialog* tratare, bool* acceptat)) \
    X(DGCereInchiderea, "", FirPrincipal, GSErrCode(short dialog, bool accepta))                              \
    X(DGDistrugeDialogul, "", FirPrincipal, GSErrCode(short dialog))                                          \
    /* palettes: registered once; made from a module's DLG resource; docked, shown and sized by the host */   \
    X(InregistreazaPaletaLaGazda, "", FirPrincipal,                                                            \
      GSErrCode(std::int32_t referinta, APIPaletteControlCallBackProc* tratare, int fanioane, const API_Guid* guid)) \
    X(DGCreeazaPaleta, "", FirPrincipal, GSErrCode(const ResurseModul* modul, short resursa, const API_Guid* guid, \
                                                   const DGTratarePaleta* tratare, short* paleta))             \
    X(DGDistrugePaleta, "", FirPrincipal, GSErrCode(short paleta))                                             \
    X(DGCitestePaleta, "", FirPrincipal, GSErrCode(short paleta, DGStarePaleta* stare))                        \
    X(DGArataPaleta, "", FirPrincipal, GSErrCode(short paleta, bool arata))                                    \
    X(DGActiveazaPaleta, "", FirPrincipal, GSErrCode(short paleta, bool activa))                               \
    X(DGAndocheazaPaleta, "", FirPrincipal, GSErrCode(short paleta, bool andocata))                            \
    X(DGMarimePaleta, "", FirPrincipal, GSErrCode(short paleta, int latime, int inaltime))                     \
    X(DGMutaPaleta, "", FirPrincipal, GSErrCode(short paleta, int dx, int dy))                                 \
    X(DGCentreazaPaleta, "", FirPrincipal, GSErrCode(short paleta))                                            \
    X(DGMutareElemente, "", FirPrincipal, GSErrCode(short paleta, bool incepe))                                \
    X(DGMarimeElement, "", FirPrincipal, GSErrCode(short paleta, short element, int latime, int inaltime))     \
    X(DGCitesteMarimeElement, "", FirPrincipal, GSErrCode(short paleta, short element, std::int32_t* latime,   \
                                                          std::int32_t* inaltime))                             \
    /* browser items of palettes: a page by address, script run in it, the add-on's JavaScript objects */    \
    X(DGIncarcaAdresa, "", FirPrincipal, GSErrCode(short paleta, short element, const GS::UniString* adresa))  \
    X(DGAdresaBrowserului, "", FirPrincipal, GSErrCode(short paleta, short element, GS::UniString* adresa))   \
    X(DGRuleazaScript, "", FirPrincipal, GSErrCode(short paleta, short element, const GS::UniString* script))  \
    X(DGInregistreazaObiectJs, "", FirPrincipal, GSErrCode(short paleta, short element, const ObiectJs* obiect)) \
    /* alerts */                                                                                               \
    X(DGAlerta, "", FirPrincipal,                                                                              \
      GSErrCode(short tip, const GS::UniString* titlu, const GS::UniString* mare, const GS::UniString* mic,    \
                const GS::UniString* buton1, const GS::UniString* buton2, const GS::UniString* buton3, short* apasat))

namespace api {

enum class Fir { FirPrincipal, OricareFir };

// Adds the add-on's token in front of an operation's parameters.
template <typename Semnatura>
struct CuJeton;
template <typename... Argumente>
struct CuJeton<GSErrCode(Argumente...)> {
    using Tip = GSErrCode (*)(API_Token, Argumente...);
};

enum class IdOperatie : std::size_t {
#define KERVO_ID(nume, cod, fir, semnatura) nume,
    KERVO_OPERATII(KERVO_ID)
#undef KERVO_ID
    Numar
};

inline constexpr std::size_t kNumarOperatii = static_cast<std::size_t>(IdOperatie::Numar);

struct DescriereOperatie {
    const char* nume;
    const char* cod;  // the selector code's four characters, "" when the operation has none
    Fir fir;
};

inline constexpr std::array<DescriereOperatie, kNumarOperatii> kOperatii{{
#define KERVO_DESCRIERE(nume, cod, fir, semnatura) {#nume, cod, Fir::fir},
    KERVO_OPERATII(KERVO_DESCRIERE)
#undef KERVO_DESCRIERE
}};

}  // namespace api

// The table of operations the host hands over. `marime` lets the add-on refuse a table of another layout.
struct TabelFunctiiGazda {
    std::size_t marime = sizeof(TabelFunctiiGazda);
#define KERVO_CAMP(nume, cod, fir, semnatura) api::CuJeton<semnatura>::Tip nume = nullptr;
    KERVO_OPERATII(KERVO_CAMP)
#undef KERVO_CAMP
};
