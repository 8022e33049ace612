#include "Resources/ResurseleAddOnului.hpp"

#include <array>
#include <string_view>

#include "Resources/Identitate.hpp"

namespace resurse {

namespace {

#define KERVO_TEXT_CONECTARE(portal, prefix)                                                              \
    "Lipeste cheia conectorului Kervo-ai (din " portal ", incepe cu " prefix                               \
    "). Se pastreaza in Windows Credential Manager, nu in proiect."

constexpr const char* kNumeSiDescriereTexte[] = {
    "KERVO",
    "Leaga Archicad de Kervo-ai: asistentul Kervo-ai (sau AI-ul tau, prin conector) citeste modelul (etaje, "
    "zone, elemente) si il verifica pe Codul 169/2026 si pe normative.",
};

// The menu: its title, then the ten rows. The ^E codes tell the host in which windows a row is available.
constexpr const char* kMeniuTexte[] = {
    "KERVO",
    "Conectare la Kervo-ai...^ES^EE^EI^ED^ET^E3",
    "Deconectare^ES^EE^EI^ED^ET^E3",
    "Dezactiveaza Kervo (pauza)^ES^EE^EI^ED^ET^E3",
    "Starea legaturii^ES^EE^EI^ED^ET^E3",
    "Asistentul Kervo-ai^ES^EE^EI^ED^EW^E3^EL",
    "Marcajele KERVO^ES^EE^EI^ED^ET^E3",
    "Sterge marcajele^ES^EE^EI^ED^ET^E3",
    "Opreste planul AI-ului^ES^EE^EI^ED^ET^E3",
    "Bulina Kervo (arata / ascunde)^ES^EE^EI^ED^ET^E3",
    "Asistentul Kervo-ai: scoate-l din bara (fereastra libera)^ES^EE^EI^ED^ET^E3",
};

constexpr const char* kInterfataTexte[] = {"INT"};

constexpr ResursaTexte kTexte[] = {
    {kNumeSiDescriere, kNumeSiDescriereTexte},
    {kMeniu, kMeniuTexte},
    {kInterfata, kInterfataTexte},
};

constexpr ElementDialog kElementeConectare[] = {
    {FelElementDialog::Buton, 340, 115, 90, 23, "Conectare", 0},
    {FelElementDialog::Buton, 240, 115, 90, 23, "Renunta", 0},
    {FelElementDialog::TextStatic, 10, 10, 420, 36, KERVO_TEXT_CONECTARE("cont.kervo.ai", "krv"), 0},
    // The key field: masked, so the key is never shown in clear on screen.
    {FelElementDialog::CampParola, 10, 52, 420, 23, "", 255},
    {FelElementDialog::TextStatic, 10, 82, 420, 24, "", 0},
};

constexpr ElementDialog kElementePaleta[] = {
    {FelElementDialog::Browser, 0, 0, 400, 620, "Asistentul Kervo-ai", 0},
};

constexpr ResursaDialog kDialoguri[] = {
    {kDialogConectare, "DLG_Conectare", "", 40, 40, 440, 150, kElementeConectare},
    {kDialogPaleta, "DLG_Paleta_Asistent", "Kervo-ai", 0, 0, 400, 620, kElementePaleta},
};

// The add-on's identifier pair; the same pair is passed when the add-on asks the host for its own service.
constexpr ResursaMdid kMdid[] = {{kIdentificator, 0x4B52564Fu, 0x00000001u}};

constexpr ResurseModul kResurse{kTexte, kDialoguri, kMdid};

static_assert(std::string_view(kPortalulContului) == "cont.kervo.ai" && std::string_view(kPrefixulCheii) == "krv",
              "the connection dialog's text names the portal and the key prefix");

}  // namespace

const ResurseModul& ResurseleAddOnului() { return kResurse; }

}  // namespace resurse
