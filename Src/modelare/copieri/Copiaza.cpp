/*
 * Copies listed elements either with one displaced edit in the plan or story by story, as newly
 * created elements. Description and execution both read with CitesteCopiaza and check with
 * RezolvaCopiaza, so they refuse by the same rules. On other stories, walls and free-standing
 * elements are created first, then the openings, which find their new owner in a map kept for that
 * story, and last the elements that did not take the displacement at creation are moved. Skips and
 * refusals add up over all stories and end as an error or a warning.
 */
#include "modelare/copieri/Copiaza.hpp"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>

#include "Api/ApelElementeDetalii.hpp"
#include "Api/ApelModificari.hpp"
#include "Api/ElementMemo.hpp"
#include "json/CitireOperatie.hpp"
#include "json/ArataAMetri.hpp"
#include "model/CitesteEtajul.hpp"
#include "model/CitesteListaElemente.hpp"
#include "model/ExplicaRefuzul.hpp"
#include "model/FormateazaNumar.hpp"
#include "modelare/copieri/TransformaElementele.hpp"

namespace modelare {

namespace {

// The stories one copy goes onto, counted before any is read; a building has fewer.
constexpr std::size_t kCelMultEtaje = 200;
// Leaves the number reader's range open, so that ArataAMetri judges the size of the step.
constexpr double kInfinit = std::numeric_limits<double>::infinity();

constexpr const char* kSarite = " sărite (pereți-cortină, scări, balustrade, sau uși/ferestre fără peretele lor în copie)";

bool EsteDeschidereDeCopiat(API_ElemTypeID tip) {
    return tip == API_DoorID || tip == API_WindowID || tip == API_SkylightID;
}

// What is counted while the copies of every story are made.
struct CopiereEtaje {
    int sarite = 0;
    int refuzate = 0;
    // Each refusal overwrites this, so the message carries the latest code only.
    GSErrCode ultimul_refuz = NoError;
    std::optional<GSErrCode> deplasare_refuzata;
};

// One element made again on `etaj` from its whole record and memo. A door, window or skylight takes the copy of
// its owner from `pereti` (the walls copied onto this story), or is skipped.
void CopiazaPeEtaj(const API_Elem_Head& antet, short etaj, const ParametriCopiaza& p,
                   std::map<API_Guid, API_Guid>& pereti, std::vector<API_Guid>& noi, CopiereEtaje& stare) {
    if (antet.typeID == API_CurtainWallID || antet.typeID == API_StairID || antet.typeID == API_RailingID) {
        ++stare.sarite;
        return;
    }
    API_Element element;
    element.header.guid = antet.guid;
    if (const GSErrCode cod = api::CitesteElementul(&element); cod != NoError) {
        ++stare.refuzate;
        stare.ultimul_refuz = cod;
        return;
    }
    API_ElementMemo memo;
    // The complement of this mask goes to the host: every memo part is asked for except the bits
    // set here. From the read on, each way out of the function must release the memo.
    constexpr std::uint64_t kFaraParti = api::kMemoSuprafeteProprii | (1ull << 62) | (1ull << 63);
    api::CitesteMemo(&antet.guid, &memo, ~kFaraParti);  // an element without a memo is made without one
    if (EsteDeschidereDeCopiat(antet.typeID)) {
        // A reference into the record, so that assigning the new owner below changes the element
        // about to be created. Skylights keep their owner in a different member than doors and
        // windows.
        API_Guid& proprietar = antet.typeID == API_SkylightID ? element.skylight.owner : element.opening.owner;
        const auto copie = pereti.find(proprietar);
        if (copie == pereti.end()) {
            api::ElibereazaMemo(&memo);
            ++stare.sarite;
            return;
        }
        proprietar = copie->second;
    }
    element.header.floorInd = etaj;
    // With dx = 2, a wall from (0, 0) to (5, 0) is created from (2, 0) to (7, 0). Other types are
    // created in place, and DeplaseazaRestul moves those that are not openings.
    if (antet.typeID == API_WallID) {
        element.wall.begC.x += p.dx, element.wall.begC.y += p.dy;
        element.wall.endC.x += p.dx, element.wall.endC.y += p.dy;
    }
    if (const GSErrCode cod = api::CreeazaElementul(&element, &memo); cod != NoError) {
        ++stare.refuzate;
        stare.ultimul_refuz = cod;
    } else {
        // After a successful creation the header holds the new element's GUID. A wall is also
        // entered in the map under its original's GUID, which is what its openings still name as
        // owner.
        noi.push_back(element.header.guid);
        if (antet.typeID == API_WallID) pereti[antet.guid] = element.header.guid;
    }
    api::ElibereazaMemo(&memo);
}

// The copies of one story that are neither walls nor openings (a wall took the displacement at its ends, an
// opening follows its wall) moved by (dx, dy) in one edit, so that the whole copy stands where it was announced.
void DeplaseazaRestul(const ParametriCopiaza& p, short etaj, const std::vector<API_Elem_Head>& facute,
                      CopiereEtaje& stare) {
    std::vector<API_Elem_Head> de_mutat;
    for (const API_Elem_Head& antet : facute)
        if (antet.typeID != API_WallID && !EsteDeschidereDeCopiat(antet.typeID)) de_mutat.push_back(antet);
    if (de_mutat.empty() || (p.dx == 0.0 && p.dy == 0.0)) return;
    // These heads were copied from the originals and still carry the source story, while the
    // elements to move stand on `etaj`.
    for (API_Elem_Head& antet : de_mutat) antet.floorInd = etaj;
    const GSErrCode cod = TransformaElementele(de_mutat, EditareaDin(APIEdit_Drag, true, 0, 0, p.dx, p.dy), nullptr);
    // A failed move undoes nothing: the copies stay where they were created, and the code is kept
    // for the warning.
    if (cod != NoError) stare.deplasare_refuzata = cod;
}

}  // namespace

CerereCopiaza CitesteCopiaza(const rapidjson::Value& operatie) {
    CerereCopiaza c;
    // Only the fact of a bad step is kept, not the reader's text, because RezolvaCopiaza words it
    // after the elements are found. The stories have a reader of their own, so the two refusals
    // stay apart.
    const std::string refuz_pas = comenzi::CitireOperatie(operatie)
                                      .NumarOptional("dx", c.dx, -kInfinit, kInfinit, kNuArataAMetri)
                                      .NumarOptional("dy", c.dy, -kInfinit, kInfinit, kNuArataAMetri)
                                      .Refuz();
    c.pas_gresit = !refuz_pas.empty() || !ArataAMetri(API_Coord{c.dx, c.dy});
    const std::string prea_multe = "cel mult " + std::to_string(kCelMultEtaje) + " de etaje o dată";
    comenzi::CitireOperatie citire(operatie);
    citire.Lista("etaje", {.maxim = kCelMultEtaje, .prea_multe = prea_multe}, [&](comenzi::CitireOperatie& etaj) {
        // Kept at 64 bits, so that 65536 is later compared whole and not narrowed to story 0.
        if (std::int64_t index = 0; etaj.Intreg(index, "`etaje` sunt indexurile etajelor").Refuz().empty())
            c.etaje.push_back(index);
    });
    c.refuz_etaje = citire.Refuz();
    c.elemente = CitesteElementeleNumite(operatie);
    return c;
}

std::string RezolvaCopiaza(const CerereCopiaza& c, ParametriCopiaza& p) {
    p = ParametriCopiaza{};
    // The step is told after the elements, the stories after the step, each in the order given, before a malformed
    // entry after them.
    if (std::string eroare = GasesteElementele(c.elemente, p.elemente); !eroare.empty()) return eroare;
    if (c.pas_gresit) return std::string(kNuArataAMetri);
    p.dx = c.dx, p.dy = c.dy;
    const std::vector<short> proiect = c.etaje.empty() ? std::vector<short>() : ListeazaEtajele();
    for (const std::int64_t index : c.etaje) {
        // The comparison comes before the cast: an index equal to one of the project's short
        // values fits in a short, so the narrowing below loses nothing.
        if (std::find(proiect.begin(), proiect.end(), index) == proiect.end())
            return "etajul " + std::to_string(index) + " nu există";
        p.etaje.push_back(static_cast<short>(index));
    }
    if (!c.refuz_etaje.empty()) return c.refuz_etaje;
    // Stories with a zero step are valid and give copies at the same place in the plan; only the
    // lack of both is refused.
    if (p.etaje.empty() && p.dx == 0.0 && p.dy == 0.0)
        return "la copiere dai `dx`/`dy` (în plan) sau `etaje` (pe alte etaje)";
    return {};
}

std::string DescrieCopiaza(const rapidjson::Value& operatie, Schimbare& schimbare) {
    ParametriCopiaza p;
    if (std::string eroare = RezolvaCopiaza(CitesteCopiaza(operatie), p); !eroare.empty()) return eroare;
    // The change is placed on the source story of the first element, even when the copies go
    // elsewhere.
    schimbare.etaj = p.elemente.front().floorInd;
    std::string& d = schimbare.descriere;
    d = "Copie: " + RezumaFelurileElementelor(p.elemente);
    if (!p.etaje.empty()) {
        d += " pe etajele ";
        for (std::size_t i = 0; i < p.etaje.size(); ++i) d += (i > 0 ? ", " : "") + std::to_string(p.etaje[i]);
    }
    if (p.dx != 0.0 || p.dy != 0.0)
        d += " deplasate cu (" + FormateazaNumar(p.dx) + "; " + FormateazaNumar(p.dy) + ") m";
    return {};
}

std::string ExecutaCopiaza(const rapidjson::Value& operatie, Schimbare& schimbare) {
    ParametriCopiaza p;
    if (std::string eroare = RezolvaCopiaza(CitesteCopiaza(operatie), p); !eroare.empty()) return eroare;
    if (p.etaje.empty()) {
        // Without stories the step cannot be zero here, since RezolvaCopiaza has refused that
        // case.
        const GSErrCode cod =
            TransformaElementele(p.elemente, EditareaDin(APIEdit_Drag, false, 0, 0, p.dx, p.dy), &schimbare.noi);
        return cod == NoError ? std::string() : ExplicaRefuzul(cod);
    }
    CopiereEtaje stare;
    for (const short etaj : p.etaje) {
        // An opening follows only a wall copied onto the same story.
        std::map<API_Guid, API_Guid> pereti;
        const std::size_t inainte = schimbare.noi.size();
        std::vector<API_Elem_Head> facute;
        // Two passes over the list, so that the map holds the copied walls before an opening looks
        // for its owner. In a single pass, a door listed before its wall would be skipped.
        for (const bool deschideri : {false, true})
            for (const API_Elem_Head& antet : p.elemente) {
                if (EsteDeschidereDeCopiat(antet.typeID) != deschideri) continue;
                const std::size_t numar = schimbare.noi.size();
                CopiazaPeEtaj(antet, etaj, p, pereti, schimbare.noi, stare);
                // CopiazaPeEtaj returns nothing, so a longer `noi` is the sign that a copy was
                // made, and its GUID is the last one. The original's head with that GUID serves
                // for the later move.
                if (schimbare.noi.size() > numar) {
                    API_Elem_Head facut = antet;
                    facut.guid = schimbare.noi.back();
                    facute.push_back(facut);
                }
            }
        if (schimbare.noi.size() > inainte) DeplaseazaRestul(p, etaj, facute, stare);
    }
    // Only when no story received a copy do refusals and skips become an error, and a refusal
    // outweighs the skips.
    if (schimbare.noi.empty()) {
        if (stare.refuzate > 0) return ExplicaRefuzul(stare.ultimul_refuz);
        return "nimic de copiat: " + std::to_string(stare.sarite) + kSarite;
    }
    std::string& a = schimbare.atentie;
    // The counts are per element and story: two walls sent to two stories with one refusal give 3
    // copied and 1 refused.
    if (stare.sarite > 0 || stare.refuzate > 0) {
        a = std::to_string(schimbare.noi.size()) + " copiate";
        if (stare.sarite > 0) a += ", " + std::to_string(stare.sarite) + kSarite;
        if (stare.refuzate > 0)
            a += ", " + std::to_string(stare.refuzate) + " refuzate (cod " + std::to_string(stare.ultimul_refuz) + ")";
    }
    // The copies exist even so, hence a warning, added after the counts when there are some.
    if (stare.deplasare_refuzata) {
        if (!a.empty()) a += "; ";
        a += "copiile care nu sunt pereți, uși sau ferestre au rămas nedeplasate (cod " +
             std::to_string(*stare.deplasare_refuzata) + ")";
    }
    return {};
}

}  // namespace modelare
