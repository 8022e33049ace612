#pragma once
// The attributes of a transfer file: its stories, the pens of the set in effect on the model and its layers,
// written beside the drawing; and on import, the stories added and named, the pens changed, the layers made, and
// at the end the layers' states. The import's context translates the file's stories and names into the
// project's, building a missing fill or line type from the file's definitions; its report counts what was made
// and refused. Main thread; the import runs inside the change command's undo step.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <rapidjson/document.h>

#include "Api/Atribute.hpp"
#include "json/Raspuns.hpp"
#include "setari/EtajeleProiectului.hpp"
#include "setari/LimiteEtaj.hpp"
#include "setari/transfer/FisierulDeTransfer.hpp"

namespace setari {

// What one import made and what the host refused, with the first 20 refusals' messages.
struct RaportDeImport {
    NumaratoareElemente facute;
    NumaratoareElemente refuzate;
    std::vector<std::string> mesaje;
};

// One refusal of a kind: counted; its message "fel: text" kept while fewer than 20 are.
void NoteazaRefuzul(RaportDeImport& raport, const std::string& fel, const std::string& text);

// The file's names and stories in the project, for one import. Each name is resolved once.
struct ContextDeImport {
    std::map<std::string, std::int32_t> straturi;         // layer name (exact) to the index of the layer it is
    // The project's layers the file names, with their flags before the import opened them: what the last step sets
    // their state against, and counts as changed.
    std::map<std::int32_t, std::uint32_t> stari_inainte;
    std::map<std::string, std::int32_t> tipuri_de_linie;  // line-type name to index
    std::map<std::string, std::int32_t> hasuri;           // fill name to index
    std::int32_t strat_implicit = 1;
    std::int32_t linie_implicita = 1;
    std::int32_t hasura_implicita = 1;
    std::map<std::string, std::int32_t> linii_lipsa;   // names the project lacked and the file did not supply
    std::map<std::string, std::int32_t> hasuri_lipsa;
    // A story index of the file to the story its elements go on: the one a story of the file got, else the project's
    // own story of that index from before the import; any other index takes no element.
    std::map<short, short> etaje;
    std::set<short> etaje_refuzate;                    // the file's stories that got none: their elements neither
    const rapidjson::Value* definitii_hasuri = nullptr;
    const rapidjson::Value* definitii_linii = nullptr;
    NumaratoareElemente create_din_fisier;  // "hașuri", "tipuri de linie" built from the definitions

    // The layer of that name, else the default one.
    std::int32_t IndexulStratului(const std::string& nume) const;
    // The fill of that name: the project's (ignoring case), else built from the file's definitions, else the
    // default fill, the name then noted as missing.
    std::int32_t IndexulHasurii(const std::string& nume);
    // The same for line types; a solid one the file defines under another name takes the default silently.
    std::int32_t IndexulTipuluiDeLinie(const std::string& nume);
};

// The members of "atribute" into the object the caller opened: "etaje", "creioane", "straturi".
void ScrieAtributele(comenzi::Raspuns& obiect);
// The layers, each {nume, ascuns, blocat, wireframe, grup}, into the array the caller opened.
void ScrieStraturile(comenzi::Raspuns& lista);

// The default fill, the definitions, then the stories (the project's own mapped also when the file has none), the
// pens and the layers of `document`. "" when it ran (refusals are in the report), else "fișierul n-are atributele
// proiectului", before anything changes.
std::string ImportaAtributeleDinTransfer(const rapidjson::Value& document, ContextDeImport& context,
                                         RaportDeImport& raport);
void ImportaEtajele(const rapidjson::Value& etaje, ContextDeImport& context, RaportDeImport& raport);
void ImportaCreioanele(const rapidjson::Value& creioane, RaportDeImport& raport);
// The file's layers the project lacks are made. A name finds the project's layer as the search by name does (the
// exact name, other letter case, then the name as a person sees it, the first of several); a layer the file made
// before, by its name in any letter case alone. Its elements go on the layer found, which stays shown and unlocked
// until the last step.
void ImportaStraturile(const rapidjson::Value& straturi, ContextDeImport& context, RaportDeImport& raport);
// The file's hidden, locked and wireframe states, once the elements stand on their layers; each of the project's
// layers whose state ends other than it was before the import is counted among the made.
void AplicaStarileStraturilor(const rapidjson::Value& document, const ContextDeImport& context, RaportDeImport& raport);

// A level the file gives that differs from a story's by less than this is the story's own, written back.
inline constexpr double kAcelasiNivelEtaj = 1e-6;

// A story entry of the file: one whose `index` is an integer.
struct EtajDinFisier {
    short index = 0;
    std::string nume;
    double inaltime = kInaltimeaImplicitaEtajului;
    double cota = 0.0;
    bool are_cota = false;  // `cota_m` given
};

// The stories of the file's "etaje" whose index fits 16 bits, in the file's order; one whose name does not show as
// itself or breaks the rules of a story's name against the names the project's stories (`proiect`, as read) and the
// file's will have (NumeleEtajelor), or whose level or height is no building's, is left out, told in the report and
// its index noted in `refuzate` when given.
std::vector<EtajDinFisier> CitesteEtajeleDinFisier(const rapidjson::Value& etaje, const std::vector<EtajCitit>& proiect,
                                                   RaportDeImport& raport, std::set<short>* refuzate = nullptr);

// A story's level as the consent and the result tell it: "5,00 m".
std::string CotaInText(double cota);

// A story of the file and the project's story of the same index, null when the import adds it below or above.
struct EtajPotrivit {
    EtajDinFisier fisier;
    const EtajCitit* existent = nullptr;  // into the project's stories given
    // Its level without the file's: the project's story's own, or where the host puts a new one; once the stories
    // are added, the level the story it got has.
    double cota_proprie = 0.0;
    std::optional<short> primit;          // the import's: the index of the story it got, once the stories are added
    bool cota_refuzata = false;           // its level in the file is not set (`fisier.are_cota` then false), told
    bool nou_refuzat = false;             // a new story whose planned level is not above the one below: not added
};
// The file's stories lowest first, each with the project's story it renames and moves, or none, and its own level:
// a new story's where the host puts it, each below the lowest at that one's level less the new story's height, each
// above the highest at that one's level and height (the highest story's own height the project does not tell: the
// host's default is taken). A second entry of one index is refused and told, and so is a level of the file that
// would leave the whole column of levels, the project's stories and the new ones, not rising strictly: that story
// keeps its own level; a new story's planned level so out of order refuses the story, which is not added. What the
// import does and what its consent tells are matched alike.
std::vector<EtajPotrivit> PotrivesteEtajele(std::vector<EtajDinFisier> intrari, const std::vector<EtajCitit>& proiect,
                                            RaportDeImport& raport);

// The layer flags `steaguri` with the hidden, locked and wireframe states of the file's layer entry; an entry that
// gives none of them changes nothing.
std::uint32_t StareaDinFisier(const rapidjson::Value& intrare, std::uint32_t steaguri);

// Each entry of the file's `straturi` that names a layer of the project whose state the file sets to another than it
// has, or had before the import (`inainte`, by index: those the import opened), the layer found as ImportaStraturile
// finds the project's: `fa` gets the project's layer as read just then, its name pointer at the file's spelling when
// that is its own name in other letter case alone, letter for letter (never for the add-on's own "KERVO-" layers),
// the flags the file gives it (set against the flags it had before), those flags before, and the file's name of it.
// What the import's last step changes (AplicaStarileStraturilor) and what its consent counts walk the file alike.
using StratCuAltaStare = std::function<void(API_Attribute& strat, std::uint32_t steaguri, std::uint32_t inainte,
                                            const std::string& nume)>;
void PentruStraturileCuAltaStare(const rapidjson::Value& straturi, const StratCuAltaStare& fa,
                                 const std::map<std::int32_t, std::uint32_t>& inainte = {});

}  // namespace setari
